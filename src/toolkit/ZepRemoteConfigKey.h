#pragma once

#include "engine/core/Enum.h"

namespace ZepToolKit {

/// The toolkit's own remote keys, spelt as the server has them.
NAMED_ENUM(ZepRemoteConfigKey, interval_appopen_from_start, interval_between_appopen,
           interval_between_appopen_interstitial, interval_between_appopen_rewarded,
           interval_interstitial_from_start, interval_between_interstitial,
           interval_between_interstitial_appopen, interval_between_interstitial_rewarded,
           max_retry_load_ad, wait_addition_retry_load_ad, enable_show_loading_ads,
           time_show_loading_ads, notification_permissions_android, enable_network_reachable,
           enable_internet_connection, interval_check_internet_connection, banner_type,
           banner_position, use_collapsible_banner, interval_collapsible_banner_from_start,
           hide_banner_when_show_appopen, hide_banner_when_show_interstitial,
           hide_banner_when_show_rewarded, interval_beetween_collasible_banner, mrec_position,
           admob_key, applovin_key, ads_order, rate_order, version_force_update, rate_type);

}  // namespace ZepToolKit
