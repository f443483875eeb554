#pragma once

#include "engine/core/Enum.h"

// The names that the game exchanges with remote configuration and analytics.
namespace game {

NAMED_ENUM(KeyRemoteConfig, level_show_inter, session_start_show_appopen, level_campaign_config,
           rate_level_config, rate_inter_open, rate_inter_resume, is_show_inter_ingame,
           list_level_check_network, data_weapons_ads_panel, level_max_free_reward_weapon,
           level_max_free_reward_win, is_down_ui_ios, ads_type2);

/// The sender appends a number to a name that ends in an underscore.
NAMED_ENUM(LogEventKey, show_disconnect_network, reconnect_network, campaign_ad_total_view_,
           campaign_ad_inter_view, campaign_ad_video_view, skin_used, skin_unlock, head_used,
           head_unlock, costume_used, costume_unlock, weapon_used, weapon_unlock, earn_daily_day_);

NAMED_ENUM(UserProperty, up_level, up_mode, day_count, session_count);
NAMED_ENUM(TypeModePlay, campaign, challenge, match3);
NAMED_ENUM(ParamAdEvent, ad_platform, ad_placement, ad_source, ad_unit_name, ad_error_message,
           ad_duration, ad_first, internet_status, ad_distance);

}  // namespace game
