#pragma once

#include "engine/core/Enum.h"

// The vocabulary of advertising. Names and numbers both leave the program, as analytics events,
// remote values and preferences, so members are never renamed or reordered.
namespace game {

NAMED_ENUM(SupportedAdTypes, None, Banner, Interstitial, Rewarded, AppOpen, Native, MREC);
NAMED_ENUM(UserConsent, Unset, Accept, Deny);
NAMED_ENUM(BannerType, None, Banner, SmartBanner, Adaptive);
NAMED_ENUM(BannerPosition, Top, Bottom);
NAMED_ENUM(MrecPosition, BottomCenter, TopCenter, TopLeft, TopRight, BottomLeft, BottomRight,
           Centered, CenterLeft, CenterRight);
NAMED_ENUM(LoadAdsType, Automatic, Manual);
NAMED_ENUM(NativeAdComponentType, Image, Icon, AdChoices, HeadlineText, BodyText, AdvertiserText,
           CTA, Store, Price);

}  // namespace game

namespace ZepToolKit {

using game::BannerPosition;
using game::BannerType;
using game::LoadAdsType;
using game::MrecPosition;
using game::NativeAdComponentType;
using game::SupportedAdTypes;
using game::UserConsent;

NAMED_ENUM(SupportedAdvertisers, Admob, AppLovin);
NAMED_ENUM(SupportedPlatforms, Android, iOS, Windows);
NAMED_ENUM(MediationTypes, Order, Weight);

/// The first two name the preferences that hold the consent answers; the rest are build switches.
NAMED_ENUM(MobileAdsConstants, UserConsent, CcpaConsent, USE_ADMOB, USE_NATIVE_AD, USE_MREC_AD,
           USE_AMAZON_AD, USE_APPLOVIN, USE_ATT);

/// Six event prefixes, fourteen actions, then the parameters of an ad report.
NAMED_ENUM(AdsTrackingEvent, ad_open, ad_banner, ad_inter, ad_reward, ad_native, ad_mrec, create,
           load, call_load, request, loaded, load_failed, call_show, open, opened, show_failed,
           clicked, closed, paid, receive, ad_platform, ad_placement, ad_source, ad_unit_name,
           ad_error_message, ad_duration, ad_first, internet_status, ad_distance);

}  // namespace ZepToolKit
