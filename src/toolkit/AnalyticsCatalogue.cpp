/*
 * Turns moments of the game into named analytics events. An event's name is the text of an
 * enumerator, with a number added for steps and milestones. Events with at most one parameter
 * mostly go through LogEvent, while those with a parameter list go through send. Where the user's
 * activity matters, withActivity puts the day and session held by ZepFirebase in front of the
 * list. Campaign milestones are filtered against fixed lists first, so a number outside its list
 * produces no event.
 */
#include "toolkit/ZepAnalytics.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepFirebaseData.h"

#include <algorithm>
#include <array>

namespace ZepToolKit {

namespace {

using enum EventNameTrackingEnum::EventNameTracking;
using Param = ParamEventTracking;

// Shared by the level and ad-view milestones through sendMilestone: 10 is reported, while 9 and 11
// are dropped.
constexpr std::array campaignValidArray{1, 3, 8, 10, 15, 20};
constexpr std::array campaignDayValid{1, 2, 3, 4, 5, 6, 7};
constexpr std::array campaignSessionValid{1, 2, 3, 4, 5};

// A plain scan, so the lists need not be sorted and a repeated entry would do no harm.
bool isAmong(int number, const auto& milestones) {
  return std::ranges::count(milestones, number) > 0;
}

// The prefixes end in an underscore, so tutorial_step_ with 3 gives "tutorial_step_3". Renaming
// such an enumerator renames the reported event.
std::string numbered(EventNameTracking prefix, int number) {
  return nameOf(prefix) + std::to_string(number);
}

// Returns a reference into the ZepFirebase singleton, so each event reads the day and session as
// they stand when it is sent.
const UserActiveData& activity() { return ZepFirebase::Instance()->userActiveData; }

/// The day and the session, then the rest.
EventParameters withActivity(EventParameters rest = {}) {
  // Inserting at the front matters because the list keeps the order in which parameters are sent.
  // With value and source passed in, the result is day, session, value, source.
  rest.insert(rest.begin(), {{Param::day, activity().UserActiveDay},
                             {Param::session, activity().UserActiveSession}});
  return rest;
}

}  // namespace

void ZepAnalytics::TutorialBegin() { LogEvent(nameOf(tutorial_begin)); }

void ZepAnalytics::TutorialComplete() { LogEvent(nameOf(tutorial_complete)); }

void ZepAnalytics::TutorialStep(int step) { LogEvent(numbered(tutorial_step_, step)); }

// The flag is sent as the number 1 or 0, as in the two settings events below. A bool in an
// EventValue would be written as "True" or "False" by toText.
void ZepAnalytics::SettingSound(bool value) {
  LogEvent(nameOf(setting_sound), nameOf(Param::value), value ? 1 : 0);
}

void ZepAnalytics::SettingMusic(bool value) {
  LogEvent(nameOf(setting_music), nameOf(Param::value), value ? 1 : 0);
}

void ZepAnalytics::SettingVibrate(bool value) {
  LogEvent(nameOf(setting_vibrate), nameOf(Param::value), value ? 1 : 0);
}

void ZepAnalytics::RateShow(const std::string& position) {
  LogEvent(nameOf(rate_show), nameOf(Param::rate_position), position);
}

void ZepAnalytics::RateNotNow() { LogEvent(nameOf(rate_notnow)); }

void ZepAnalytics::RateSubmit(int star) {
  LogEvent(nameOf(rate_submit), nameOf(Param::rate_star), star);
}

void ZepAnalytics::SpendVirtualCurrency(std::int64_t value, const std::string& currencyName,
                                        const std::string& itemName) {
  send(nameOf(spend_virtual_currency), withActivity({{Param::value, value},
                                                     {Param::virtual_currency_name, currencyName},
                                                     {Param::item_name, itemName}}));
}

void ZepAnalytics::EarnVirtualCurrency(std::int64_t value, const std::string& currencyName,
                                       const std::string& source) {
  send(nameOf(earn_virtual_currency), withActivity({{Param::value, value},
                                                    {Param::virtual_currency_name, currencyName},
                                                    {Param::source, source}}));
}

// Callers may pass every new count or level. The filter is here, so with campaign_levelup_ the
// number 8 sends "campaign_levelup_8" and 9 sends nothing.
void ZepAnalytics::sendMilestone(EventNameTracking prefix, int number) {
  if (isAmong(number, campaignValidArray)) send(numbered(prefix, number), withActivity());
}

void ZepAnalytics::CampaignLevelUp(int level) { sendMilestone(campaign_levelup_, level); }

void ZepAnalytics::CampaignLevelComplete(int level) {
  sendMilestone(campaign_level_complete_, level);
}

void ZepAnalytics::CampaignAdTotalView(int value) { sendMilestone(campaign_ad_total_view_, value); }

void ZepAnalytics::CampaignAdInterView(int value) { sendMilestone(campaign_ad_inter_view_, value); }

void ZepAnalytics::CampaignAdVideoView(int value) { sendMilestone(campaign_ad_video_view_, value); }

void ZepAnalytics::CampaignFirstOpen() { LogEvent(nameOf(campaign_first_open)); }

// Days 1 to 7 give "campaign_day_1" to "campaign_day_7". The name already carries the day, so no
// activity parameters are added.
void ZepAnalytics::CampaignDay() {
  const int day = activity().UserActiveDay;
  if (isAmong(day, campaignDayValid)) LogEvent(numbered(campaign_day_, day));
}

// Works like CampaignDay, but stops after session 5.
void ZepAnalytics::CampaignSession() {
  const int session = activity().UserActiveSession;
  if (isAmong(session, campaignSessionValid)) LogEvent(numbered(campaign_session_, session));
}

void ZepAnalytics::GeneralUserActive() { send(nameOf(general_user_active), withActivity()); }

void ZepAnalytics::LoadingStart() { LogEvent(nameOf(loading_start)); }

// The loading time is measured from ZepFirebase's TimeStart, which must therefore have been set
// from the same clock before this call.
void ZepAnalytics::LoadingEnd() {
  LogEvent(nameOf(loading_end), nameOf(Param::loading_time),
           Time::now() - ZepFirebase::Instance()->TimeStart);
}

void ZepAnalytics::CrossFrameShow(const std::string& position) {
  send(nameOf(cross_frame_show), {{Param::cross_frame_position, position}});
}

void ZepAnalytics::CrossListShow(const std::string& position) {
  send(nameOf(cross_list_show), {{Param::cross_list_position, position}});
}

// Clicks carry the package name as well as the position, while the matching show events carry only
// the position.
void ZepAnalytics::CrossFrameClick(const std::string& position, const std::string& packageName) {
  send(nameOf(cross_frame_click),
       {{Param::cross_frame_position, position}, {Param::package_name, packageName}});
}

void ZepAnalytics::CrossListClick(const std::string& position, const std::string& packageName) {
  send(nameOf(cross_list_click),
       {{Param::cross_list_position, position}, {Param::package_name, packageName}});
}

void ZepAnalytics::FunnelUser(const std::string& checkpoint) {
  // Leaving here also skips markFirstTime, so a checkpoint passed while analytics is off is not
  // marked by this method.
  if (!EnableAnalytics) return;
  send(nameOf(LevelTrackingEvent::funnel_user),
       {{LevelTrackingEvent::checkpoint, checkpoint},
        {LevelTrackingEvent::is_first_time, IsCheckPointFirst(checkpoint)}});
}

// The suffix is part of the stored key: checkpoint "shop" is marked under "shopcheckpoint".
// Changing it would make checkpoints that were already marked count as new.
std::string ZepAnalytics::IsCheckPointFirst(const std::string& checkpoint) {
  return flagText(ZepFirebaseData::markFirstTime(checkpoint + "checkpoint"));
}

}  // namespace ZepToolKit
