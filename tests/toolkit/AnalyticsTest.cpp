/*
 * Drives the toolkit's dispatcher, its attribution side and the level tracker, and compares two
 * journals with exact JSON texts, which pins down the names, order and number formats of
 * parameters. The fixture starts the toolkit and then clears the journals, so a test sees just the
 * records it causes. A level is tracked from a start call to an end call; counters raised in
 * between, together with marks kept in the preferences, shape the report.
 */
#include "toolkit/ToolkitTest.h"
#include "toolkit/ZepAnalytics.h"
#include "toolkit/ZepLevelTracking.h"
#include "engine/prefs/Prefs.h"

namespace ZepToolKit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class AnalyticsTest : public ToolkitTest {
 protected:
  AnalyticsTest() {
    startUp();
    clearJournals();
  }

  static ZepAnalytics& dispatcher() { return *ZepAnalytics::Instance(); }
  static ZepAdjust& adjust() { return *ZepAdjust::Instance(); }
  static ZepLevelTracking& tracking() { return *ZepLevelTracking::Instance(); }

  // Adds an event with one token for each platform. The level events reach attribution without
  // this, so it is needed just for names that have no token yet.
  static void giveToken(const std::string& event) {
    adjust().customAdjustEvents.push_back({event, "android", "ios"});
  }

  // Plays a level with no frame between start and end. The 120 and the 3 are the amounts of its
  // first and second resource.
  static void play(int level, LevelTrackingResult result) {
    tracking().LogLevelStart(level, LevelTrackingMode::Normal, 120, 3);
    tracking().LogLevelEnd(result);
  }

  const AdRevenue revenue{.network = "AppLovin",
                          .mediation = "House",
                          .adType = "Rewarded",
                          .adUnit = "unit",
                          .value = 0.0025,
                          .currencyCode = "USD"};
};

TEST_F(AnalyticsTest, TheCatalogueSendsItsNamesAndParameters) {
  ZepAnalytics& a = dispatcher();
  a.TutorialStep(2);
  a.SettingVibrate(true);
  a.RateSubmit(5);
  a.SpendVirtualCurrency(50, "coin", "skin");
  // Five billion does not fit into 32 bits, so the amount would change if it were narrowed on its
  // way.
  a.EarnVirtualCurrency(5'000'000'000, "gem", "spin");
  a.CampaignLevelUp(8);
  // Leaves no record: the expected list has a level-up for 8 and none for 9.
  a.CampaignLevelUp(9);
  a.CrossListClick("menu", "other.game");
  // The first visit to a checkpoint leaves a mark, so the same call gives TRUE and then FALSE.
  a.FunnelUser("shop");
  a.FunnelUser("shop");
  // The parameters keep the order they were given in, z before a, and are not sorted.
  a.LogEvent("map", {{"z", "1"}, {"a", "2"}});
  a.SetPropertyMode(LevelTrackingMode::Challenge);
  EXPECT_THAT(
      analytics(),
      ElementsAre(
          R"({"event":"tutorial_step_2","params":{}})",
          R"({"event":"setting_vibrate","params":{"value":1}})",
          R"({"event":"rate_submit","params":{"rate_star":5}})",
          R"({"event":"spend_virtual_currency","params":{"day":0,"session":1,"value":50,)"
          R"("virtual_currency_name":"coin","item_name":"skin"}})",
          R"({"event":"earn_virtual_currency","params":{"day":0,"session":1,)"
          R"("value":5000000000,"virtual_currency_name":"gem","source":"spin"}})",
          R"({"event":"campaign_levelup_8","params":{"day":0,"session":1}})",
          R"({"event":"cross_list_click","params":{"cross_list_position":"menu",)"
          R"("package_name":"other.game"}})",
          R"({"event":"funnel_user","params":{"checkpoint":"shop","is_first_time":"TRUE"}})",
          R"({"event":"funnel_user","params":{"checkpoint":"shop","is_first_time":"FALSE"}})",
          R"({"event":"map","params":{"z":"1","a":"2"}})",
          R"({"property":"up_mode","value":"Challenge"})"));
}

TEST_F(AnalyticsTest, AdjustGetsOnlyEventsWithATokenAndTheirValuesAsText) {
  // Has to stay alive while events are sent, to show that 0.5 keeps its point under a locale that
  // writes a decimal comma.
  const DecimalCommaLocale comma;
  giveToken("Exact");
  // Tokens are found by exact name, so the lower-case `exact` has none and leaves no record.
  dispatcher().LogEvent("exact");
  // The empty value drops out, and the others become the texts -3000, 0.5 and True.
  dispatcher().LogObjectParamEvent("Exact", {{"n", -3000}, {"none", {}}, {"x", 0.5}, {"b", true}});
  services->device.platformKind = platform::PlatformKind::IOS;
  dispatcher().LogEvent("Exact");
  // Stops the event and the revenue alike, so the last record is the one sent for iOS.
  adjust().EnableAdjust = false;
  dispatcher().LogEvent("Exact");
  adjust().LogRevenue(revenue);
  EXPECT_THAT(attribution(),
              ElementsAre(R"({"token":"android","params":{"n":"-3000","x":"0.5","b":"True"}})",
                          R"({"token":"ios","params":{}})"));
}

TEST_F(AnalyticsTest, BeforeFirebaseIsReadyEventsReachAdjustAloneAndImpressionsNobody) {
  // Not being ready differs from being switched off: the event still goes to attribution and to
  // the debug log, while the impression reaches neither journal.
  dispatcher().IsFirebaseInitialized = false;
  dispatcher().EnableDebug = true;
  dispatcher().SpendVirtualCurrency(50, "coin", "skin");
  dispatcher().LogAdImpression(revenue);
  EXPECT_THAT(analytics(), IsEmpty());
  EXPECT_THAT(attribution(), ElementsAre(HasSubstr(R"("value":"50")")));
  EXPECT_EQ(logged("[<color=yellow>spend_virtual_currency</color>]"), 1);
  EXPECT_EQ(logged("Send Firebase Success!!!"), 0);
}

TEST_F(AnalyticsTest, SwitchedOffItSendsNothingAndMarksNothing) {
  dispatcher().EnableAnalytics = false;
  // Compared with the end state, because a first-time mark set while nothing is sent would make
  // the first real report claim to be a repeat.
  const auto before = prefs().entries();
  dispatcher().TutorialComplete();
  dispatcher().FunnelUser("shop");
  dispatcher().ADSEvent(AdsTrackingEvent::ad_inter, {.AdAction = "loaded"});
  dispatcher().LogAdImpression(revenue);
  play(1, LevelTrackingResult::win);
  EXPECT_THAT(analytics(), IsEmpty());
  EXPECT_THAT(attribution(), IsEmpty());
  EXPECT_EQ(prefs().entries(), before);
}

TEST_F(AnalyticsTest, ALevelIsReportedWithItsParametersInOrder) {
  tracking().LogLevelStart(5, LevelTrackingMode::Normal, 120, 3);
  // The amount at the end is worked out from the start: 120 + 30 - 10 = 140. The second resource
  // is left alone and stays at 3.
  tracking().resourceIn() += 30;
  tracking().resourceOut() += 10;
  tracking().interShow() += 2;
  tracking().revenueInLevel() += 0.25;
  // Reported as 12: the play time is cut to whole seconds, not rounded to 13.
  run(12.9f);
  tracking().LogLevelEnd(LevelTrackingResult::win);
  EXPECT_THAT(
      analytics(),
      ElementsAre(
          R"({"event":"level_start","params":{"level_name":"level_5","level_mode":"Normal",)"
          R"("resource_amount":120,"resource_amount_type_2":3,"is_first_time":"True"}})",
          R"({"event":"level_end","params":{"level_name":"level_5","level_mode":"Normal",)"
          R"("resource_amount":140,"resource_in":30,"resource_out":10,)"
          R"("resource_amount_type_2":3,"resource_in_type_2":0,"resource_out_type_2":0,)"
          R"("result":1,"is_first_time":"True","is_win":0,"play_time":12,"inter_show":2,)"
          R"("video_reward":0,"banner_show":0,"native_show":0,"mrec_show":0,"aoa_show":0,)"
          R"("revenue_in_level":0.25}})"));
  // Attribution gets the starting amount of 120 for the end as well, next to the 140 that
  // analytics gets, and takes its values as text.
  EXPECT_THAT(attribution(),
              ElementsAre(HasSubstr(R"("is_first_time":"True")"),
                          HasSubstr(R"("resource_amount":"120","resource_in":"30")")));
}

TEST_F(AnalyticsTest, IsWinMeansThatTheLevelHadBeenWonBefore) {
  using enum LevelTrackingResult;
  // The third play is lost after a win and still has `is_win` 0; the fourth is won after a win and
  // has 1. So the flag needs both an earlier win and a win now. Level 6 starts afresh because the
  // marks are kept per level.
  for (const auto result : {lose, win, lose, win}) play(5, result);
  play(6, win);
  EXPECT_THAT(analytics("level_end"),
              ElementsAre(HasSubstr(R"("result":0,"is_first_time":"True","is_win":0)"),
                          HasSubstr(R"("result":1,"is_first_time":"False","is_win":0)"),
                          HasSubstr(R"("result":0,"is_first_time":"False","is_win":0)"),
                          HasSubstr(R"("result":1,"is_first_time":"False","is_win":1)"),
                          HasSubstr(R"("result":1,"is_first_time":"True","is_win":0)")));
  // The key joins level name, mode and purpose, so changing any of these parts would make a level
  // already played look new.
  EXPECT_EQ(prefs().getInt("level_5NormalFirstTimeStart"), 1);
}

TEST_F(AnalyticsTest, AResourceTheLevelLacksIsLeftOutForBothBackEnds) {
  // Stands for a resource the level does not have, so its parameters are expected to vanish from
  // both the start and the end report.
  tracking().LogLevelStart(1, LevelTrackingMode::Normal, 7, LevelEvent::kNoResource);
  tracking().LogLevelEnd(LevelTrackingResult::lose);
  for (const auto& journal : {analytics(), attribution()}) {
    EXPECT_THAT(journal, SizeIs(2));
    // Looks for the raw -1 as well as the suffix, so a marker that slipped out under another name
    // would also fail.
    EXPECT_THAT(journal, testing::Each(Not(testing::ContainsRegex("type_2|-1"))));
  }
}

TEST_F(AnalyticsTest, AnEndWithoutAStartIsNotReported) {
  // No level is running here, nor at the last call, because the end inside `play` has already
  // closed its level. That leaves one report.
  tracking().LogLevelEnd(LevelTrackingResult::win);
  play(1, LevelTrackingResult::win);
  tracking().LogLevelEnd(LevelTrackingResult::win);
  EXPECT_THAT(analytics("level_end"), SizeIs(1));
}

TEST_F(AnalyticsTest, FailingBackEndsDoNotInterruptALevel) {
  // Attribution fails first while analytics still works, which lets the finished tutorial through
  // as the single record; once both fail, the level adds none.
  services->attribution.isFailing = true;
  dispatcher().TutorialComplete();
  adjust().LogRevenue(revenue);
  services->analytics.isFailing = true;
  play(1, LevelTrackingResult::win);
  // The tracker has let go of the level although both of its reports failed, so a later start does
  // not meet a half-finished one.
  EXPECT_EQ(tracking().levelName(), "");
  EXPECT_THAT(analytics(), SizeIs(1));
}

TEST_F(AnalyticsTest, EachAdEventHasItsOwnFirstTime) {
  // Of the two events used here just this one is given a token, so attribution gets one record
  // where analytics gets three.
  giveToken("ad_reward_loaded");
  const AdEventData report{.AdPlatForm = "Admob", .AdDuration = 40, .AdAction = "loaded"};
  dispatcher().ADSEvent(AdsTrackingEvent::ad_inter, report);
  dispatcher().ADSEvent(AdsTrackingEvent::ad_inter, report);
  services->device.isOnline = false;
  // Gives the toolkit time to notice the lost connection before the next report, which then says
  // FALSE.
  run(1.1f);
  dispatcher().ADSEvent(AdsTrackingEvent::ad_reward, report);
  EXPECT_THAT(
      analytics(),
      ElementsAre(R"({"event":"ad_inter_loaded","params":{"ad_platform":"Admob","ad_placement":"",)"
                  R"("ad_source":"","ad_unit_name":"","ad_error_message":"","ad_duration":40,)"
                  R"("ad_first":"TRUE","internet_status":"TRUE","ad_distance":0}})",
                  HasSubstr(R"("ad_first":"FALSE")"), HasSubstr("ad_reward_loaded")));
  // Empty texts are left out here, although analytics gets them, while a distance of 0 stays.
  // `ad_first` is TRUE again because the mark belongs to the event, and the two earlier reports
  // were of another one.
  EXPECT_THAT(
      attribution(),
      ElementsAre(R"({"token":"android","params":{"ad_platform":"Admob","ad_duration":"40",)"
                  R"("ad_first":"TRUE","internet_status":"FALSE","ad_distance":"0"}})"));
}

TEST_F(AnalyticsTest, RevenueIsReportedUnderItsNetworksNames) {
  dispatcher().LogAdImpression(revenue);
  adjust().LogRevenue(revenue);
  // Begins with the quote that closes the event name, so that one text serves both analytics
  // events an impression causes. The mediation is sent as the source and the ad type as the
  // format.
  const std::string parameters =
      R"(","params":{"ad_platform":"Applovin","ad_source":"House","ad_unit_name":"unit",)"
      R"("ad_format":"Rewarded","value":0.0025,"currency":"USD"}})";
  EXPECT_THAT(analytics(), ElementsAre(R"({"event":"ad_impression_max)" + parameters,
                                       R"({"event":"ad_impression)" + parameters));
  // The first record comes from the impression, which attribution receives too, and the second
  // from the revenue call, where the mediation fills `network` and the ad type fills `placement`.
  EXPECT_THAT(
      attribution(),
      ElementsAre(HasSubstr(R"("value":"0.0025")"),
                  R"({"revenue":{"source":"applovin_max_sdk","amount":0.0025,"currency":"USD",)"
                  R"("network":"House","unit":"unit","placement":"Rewarded"}})"));

  clearJournals();
  // Another network keeps its name as given and causes one analytics event instead of two.
  dispatcher().LogAdImpression({.network = "Other"});
  EXPECT_THAT(analytics(), ElementsAre(HasSubstr(R"("ad_platform":"Other")")));
}

}  // namespace
}  // namespace ZepToolKit
