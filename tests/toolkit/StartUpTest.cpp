/*
 * Checks what a launch sends and stores while ZepFirebase starts: the opening analytics events,
 * the session and day counts, and the notification request. The activity record lives in the prefs
 * and the events in journal files, and both outlast launch(), so a test can play several sessions
 * in a row. Time is moved by passing launch() an offset from the first launch, and device or
 * service behaviour is set between launch() and startUp(), because launch() resets it.
 */
#include "toolkit/ToolkitTest.h"
#include "toolkit/ZepCommon.h"
#include "toolkit/ZepLevelTracking.h"
#include "toolkit/ZepRemoteConfig.h"
#include "engine/prefs/Prefs.h"

namespace ZepToolKit {
namespace {

using platform::DependencyStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using StartUpTest = ToolkitTest;

TEST_F(StartUpTest, SendsTheOpeningEventsInOrder) {
  EXPECT_FALSE(ZepFirebase::LevelTracking());
  startUp();
  // The second call must add nothing, so the list below holds a single set of events.
  startUp();
  EXPECT_THAT(analytics(),
              ElementsAre(R"({"event":"loading_start","params":{}})",
                          R"({"event":"campaign_first_open","params":{}})",
                          R"({"event":"campaign_session_1","params":{}})",
                          R"({"event":"general_user_active","params":{"day":0,"session":1}})",
                          R"({"property":"day_count","value":"day_0"})",
                          R"({"property":"session_count","value":"session_1"})"));

  launch(kDay);
  // The journals are files that launch() leaves in place, so the first day's events would
  // otherwise head the list.
  clearJournals();
  startUp();
  EXPECT_THAT(analytics(),
              ElementsAre(HasSubstr("loading_start"), HasSubstr("campaign_day_1"),
                          HasSubstr("campaign_session_2"), HasSubstr(R"({"day":1,"session":2})"),
                          HasSubstr("day_1"), HasSubstr("session_2")));
}

TEST_F(StartUpTest, CountsSessionsAndTheDaysOfTheLocalCalendar) {
  constexpr std::int64_t kHour = 3600;
  // The day counts days of use, not days elapsed: the jump from 18 hours to 11 days raises it from
  // 1 to 2. Setting the clock back to day 10 adds nothing, yet that date becomes the last active
  // one, so day 11 counts as new again and gives 3.
  const struct {
    std::int64_t later;
    int day;
    bool isNewDay;
  } starts[] = {{0, 0, true},            // 06:30 on the device
                {17 * kHour, 0, false},  // the next day in UTC only
                {18 * kHour, 1, true},  {11 * kDay, 2, true},
                {10 * kDay, 2, false},  // the clock was set back
                {11 * kDay, 3, true}};
  int session = 0;
  for (const auto& start : starts) {
    launch(start.later);
    // This is UTC-05:30. The first start at 06:30 local time is 12:00 UTC; 17 hours later it is
    // 23:30 on the same local day, and 18 hours later 00:30 on the next. It must be set after each
    // launch(), which puts the offset back to zero.
    services->device.chosenUtcOffset = std::chrono::minutes(-330);
    startUp();
    const Ref<ZepFirebase> firebase = ZepFirebase::Instance();
    EXPECT_EQ(firebase->userActiveData.UserActiveSession, ++session);
    EXPECT_EQ(firebase->userActiveData.UserActiveDay, start.day) << session;
    EXPECT_EQ(firebase->IsUserActiveDayChange, start.isNewDay) << session;
    EXPECT_EQ(firebase->IsUserFirstOpen, session == 1);
  }
  // The journal covers all six starts. day_count appears as often as there are rows with a new
  // day, while campaign_session_ appears for five of the six sessions.
  EXPECT_THAT(analytics("day_count"), SizeIs(4));
  EXPECT_THAT(analytics("campaign_session_"), SizeIs(5));

  // The stored date is local midnight with its offset; the time of day of the last start is
  // dropped.
  app->setPaused(true);
  EXPECT_EQ(prefs().getString("ZepFirebaseUserActive"),
            R"({"UserActiveSession":6,"UserActiveDay":3,)"
            R"("LastActiveDateTime":"2026-02-11T00:00:00-05:30"})");
}

TEST_F(StartUpTest, AnUnreadableActivityRecordCountsAsTheFirstStart) {
  // The records are an empty object, broken JSON, a default-made record and one with month 13. The
  // last holds session 4, so a result of 1 rather than 5 shows that the whole record is discarded.
  for (const std::string& text :
       {std::string("{}"), std::string("[1"), UserActiveData().toJson(),
        std::string(R"({"UserActiveSession":4,"LastActiveDateTime":"2026-13-01T00:00:00"})")}) {
    launch();
    prefs().setString("ZepFirebaseUserActive", text);
    startUp();
    EXPECT_TRUE(ZepFirebase::Instance()->IsUserFirstOpen) << text;
    EXPECT_EQ(ZepFirebase::Instance()->userActiveData.UserActiveSession, 1) << text;
  }
}

TEST_F(StartUpTest, QuittingBeforeTheStartUpKeepsTheActivityRecord) {
  startUp();
  launch();
  // Creates the component without initialising it, and the launch() that follows quits at once. A
  // final count of 2 shows that this launch neither counted as a session nor overwrote the stored
  // record.
  ZepFirebase::Instance();
  launch();
  startUp();
  EXPECT_EQ(ZepFirebase::Instance()->userActiveData.UserActiveSession, 2);
}

TEST_F(StartUpTest, WithoutFirebaseTheBaseEventsStillReachAdjust) {
  services->dependencyCheck.status = DependencyStatus::CheckFailed;
  std::vector<bool> outcomes;
  // The handler is attached before startUp() so that the single report, false here, is not missed.
  ZepFirebase::Instance()->OnFirebaseInitializedEvent = [&](bool ready) {
    outcomes.push_back(ready);
  };
  startUp();
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_THAT(analytics(), IsEmpty());
  EXPECT_THAT(attribution(), ElementsAre(R"({"token":"and001","params":{}})"));
}

TEST_F(StartUpTest, StartsWithMissingOrMalformedSettings) {
  const std::function<void(const std::string&)> damages[] = {
      [this](const std::string& name) { std::filesystem::remove(assets.path() / name); },
      [this](const std::string& name) { assets.write(name, "{"); },
      [this](const std::string& name) { assets.write(name, R"({"typo": 1})"); }};
  // The damages act on the same private copy one after another, and each replaces the state left
  // by the one before. An unknown key such as "typo" must be treated like a missing file, with the
  // same message.
  for (const auto& damage : damages) {
    launch();
    logLines.clear();
    damage("settings/CommonSettingsData.json");
    damage("settings/FirebaseSettingsData.json");
    startUp();
    EXPECT_EQ(logged("Not Found Common Setting. Go to ZepPlugins > Setting!"), 1);
    EXPECT_EQ(logged("Not Found Mod Setting. Go to ZepPlugins > Mod for setting!"), 1);
    EXPECT_TRUE(ZepCommon::IsInternetAvailability());
    EXPECT_TRUE(ZepFirebase::RemoteConfig()->IsFetchDone);
    // The custom entries come from the settings file, so without it the key is unknown and reads
    // as 0.
    EXPECT_EQ(ZepFirebase::RemoteConfig()->GetIntCustomConfig("rate_inter_open"), 0);
    EXPECT_TRUE(ZepFirebase::LevelTracking());
  }
}

TEST_F(StartUpTest, LogsMessagesButNeverThePushToken) {
  turnDebugLinesOn();
  startUp();
  services->messaging.deliver("news");
  frames();
  EXPECT_EQ(logged("<color=white>Received a new message from: news</color>"), 1);
  EXPECT_EQ(logged("Received Registration Token: "), 1);
  EXPECT_EQ(logged(services->messaging.token()), 0);
}

TEST_F(StartUpTest, AsksForNotificationsOnceAndOnlyFromAndroid13) {
  const struct {
    int sdkLevel;
    bool grants;
    std::vector<std::string> events;
  } cases[] = {{33, true, {"permission_view", "allow_access_click"}},
               {33, false, {"permission_view", "not_allow_click"}},
               {32, true, {}}};
  for (const auto& [sdkLevel, grants, events] : cases) {
    launch();
    // Clears what earlier cases stored, so that each case starts as a fresh install;
    // clearJournals() then drops the opening events.
    prefs().removeAll();
    startUp();
    clearJournals();
    services->device.grantsPermissions = grants;
    // The second request, at level 34, must add nothing. After level 32 this means that the
    // request made there already counts as the one asking, even though no event was sent.
    for (const int level : {sdkLevel, 34}) {
      services->device.androidSdkLevel = level;
      ZepFirebase::Instance()->RequestNotificationPermissionsAndroid13();
      frames(2);
    }
    const auto sent = analytics();
    // Stops the test on a wrong count, since the loop below indexes events by the positions in
    // sent.
    ASSERT_THAT(sent, SizeIs(events.size()));
    for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_THAT(sent[i], HasSubstr(events[i]));
  }
}

}  // namespace
}  // namespace ZepToolKit
