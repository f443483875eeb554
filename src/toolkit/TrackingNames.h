/*
 * Holds the names of analytics events, parameters, user properties and level modes as enums, so
 * that nameOf can turn a member into the text that is sent. Renaming a member therefore changes
 * what the analytics services receive. The level results are plain numbers instead, and win and
 * one_star are both 1, so a receiver cannot tell them apart.
 */
#pragma once

#include "engine/core/Enum.h"

// The analytics vocabulary. Members are sent as they are spelt; the sender appends a number to a
// name that ends in an underscore.

namespace ZepToolKit {

// A name with a trailing underscore is only a prefix: campaign_day_ with 3 appended becomes
// "campaign_day_3".
NAMED_ENUM(EventNameTracking, general_user_active, loading_start, loading_end, tutorial_begin,
           tutorial_complete, tutorial_step_, setting_sound, setting_music, setting_vibrate,
           rate_show, rate_notnow, rate_submit, spend_virtual_currency, earn_virtual_currency,
           campaign_level_complete_, campaign_levelup_, campaign_first_open, campaign_day_,
           campaign_session_, campaign_ad_total_view_, campaign_ad_inter_view_,
           campaign_ad_video_view_, cross_frame_show, cross_list_show, cross_frame_click,
           cross_list_click);

// Capitals are part of the spelling, so Admob and ironSource keep theirs.
NAMED_ENUM(ParamEventTracking, loading_time, value, day, session, rate_position, rate_star,
           virtual_currency_name, item_name, source, cross_frame_position, cross_list_position,
           package_name, ad_impression, Admob, Applovin, ironSource, ad_impression_admob,
           ad_impression_max, ad_impression_iron, ad_platform, ad_source, ad_unit_name, ad_format,
           currency, microvalue);

// ZepAnalytics fills these, in this order, with texts such as "level_12", "Normal", "day_3" and
// "session_8".
NAMED_ENUM(LevelTrackingProperty, up_level, up_mode, day_count, session_count);

NAMED_ENUM(LevelTrackingEvent, level_start, level_end, funnel_user, level_name, level_mode,
           resource_amount, resource_amount_type_2, is_first_time, resource_in, resource_out,
           resource_in_type_2, resource_out_type_2, result, is_win, play_time, inter_show,
           video_reward, banner_show, native_show, mrec_show, aoa_show, revenue_in_level,
           checkpoint);

NAMED_ENUM(LevelTrackingMode, Normal, Offer, Challenge, Hardcode, Battle, Online, Special, Easy);

/// Sent by number.
enum class LevelTrackingResult { lose = 0, win = 1, one_star = 1, two_star = 2, three_star = 3 };

}  // namespace ZepToolKit
