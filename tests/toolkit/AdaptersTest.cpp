/*
 * Sends events, user properties, counters and posts through the game's analytics adapters and
 * checks what reaches the journals, the log or a loopback server. The fixture builds the adapters
 * but leaves the start to the tests, so that some can look at behaviour before readiness; becoming
 * ready also clears the journals of whatever the start wrote. Tests switch the shared services to
 * failure or to another platform midway, so the order of their steps matters.
 */
#include "support/LoopbackServer.h"
#include "scenes/toolkit/AnalyticsAdapters.h"
#include "data/ParameterEvent.h"
#include "data/RealTime.h"
#include "data/SaveGame.h"
#include "toolkit/AdjustAnalytist.h"
#include "toolkit/FirebaseAnalytist.h"
#include "toolkit/LevelTrackingController.h"
#include "toolkit/LogRawController.h"
#include "toolkit/ToolkitTest.h"

#include <limits>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdaptersTest : public ZepToolKit::ToolkitTest {
 protected:
  AdaptersTest() { build(scenes::addAnalyticsAdapters); }

  void becomeReady() {
    startUp();
    clearJournals();
  }

  // One value of each kind, and a last one that carries an int, a float, a text and a null
  // together. In the records below that one comes out as its int, 4, and the three floats of `v`
  // are left out.
  const std::vector<ParameterEvent> everyKind{
      {"i", 3},     {"f", 0.1f},          {"s", "text"},
      {"b", false}, {"v", 1.f, 2.f, 3.f}, {"all", 4, 5.f, "six", nullptr}};
};

TEST_F(AdaptersTest, GameEventsGoAsTextsOnceFirebaseIsReady) {
  FirebaseAnalytist& adapter = *FirebaseAnalytist::instance;
  adapter.logEvent("early");
  adapter.logEvent("early", everyKind);
  EXPECT_THAT(analytics(), IsEmpty());

  becomeReady();
  adapter.logEvent("e", everyKind);
  // A repeated name throws before anything is sent, so the journal below still holds nothing but
  // `e`.
  EXPECT_THROW(adapter.logEvent("twice", {{"a", 1}, {"a", 2}}), std::invalid_argument);
  // From here the back end fails: the adapter logs the error once and lets nothing escape to the
  // caller.
  services->analytics.isFailing = true;
  adapter.logEvent("lost", everyKind);
  EXPECT_EQ(logged("FirebaseAnalytics LogEvent Error: "), 1);
  EXPECT_THAT(
      analytics(),
      ElementsAre(
          R"({"event":"e","params":{"i":"3","f":"0.1","s":"text","b":"False","all":"4"}})"));
}

TEST_F(AdaptersTest, AUserPropertyOnlyGrowsUnlessItIsReplaced) {
  // The last value of a growing property is kept in the save, so the save object has to exist
  // first.
  spawn<SaveGame>();
  becomeReady();
  FirebaseAnalytist& adapter = *FirebaseAnalytist::instance;
  // The 0 does not exceed the initial state, and the second 3 and the 2 do not exceed the stored
  // 3, so just the first 3 and the 4 are sent.
  for (const int count : {0, 3, 3, 2, 4}) {
    adapter.SetUserProperty({.properties = UserProperty::session_count,
                             .value = count,
                             .timeDelay = 0.05f,
                             .valueStart = "session_"});
    // Longer than the delay of 0.05 s, so one request is settled before the next is made.
    run(0.1f);
  }
  const UserPropertyRequest mode{.properties = UserProperty::up_mode,
                                 .valueStart = "campaign",
                                 .offsetStart = 1,
                                 .isReplaceValue = true};
  // With replacement on, the value is not compared with the last one, so the same text goes out
  // twice.
  adapter.SetUserProperty(mode);
  adapter.SetUserProperty(mode);
  const std::string campaign = R"({"property":"up_mode","value":"campaign"})";
  EXPECT_THAT(analytics(),
              ElementsAre(HasSubstr("session_3"), HasSubstr("session_4"), campaign, campaign));
  EXPECT_EQ(SaveGame::instance->getValueNode<int>("UserProperty_session_count"), 4);
}

TEST_F(AdaptersTest, LevelCountersAreAddressedByExactName) {
  LevelTrackingController& counters = *LevelTrackingController::instance;
  counters.changeLevelTrackingData(LevelTrackingId::Campaign);
  counters.changeValueLevelTracking("play_time", 2.9);
  // The capital letter matches no counter, so this 5 goes nowhere: `play_time` ends as 2, which is
  // 2.9 with its fraction cut off.
  counters.changeValueLevelTracking("Play_time", 5);
  // Far beyond the range of an int, so the counter is expected to stop at the largest int instead
  // of overflowing.
  counters.changeValueLevelTracking("resource_in", 1e20);
  counters.changeValueLevelTracking("revenue_in_level", 0.5);
  counters.changeLevelTrackingData(LevelTrackingId::None);
  const LevelTrackingData& record = *counters.levelTrackingDatas.at(0);
  EXPECT_EQ(record.play_time, 2);
  EXPECT_EQ(record.resource_in, std::numeric_limits<int>::max());
  EXPECT_EQ(record.revenue_in_level, 0.5f);

  // Choosing the level type again resets the record in place, which is why the reference taken
  // earlier now reads 0.
  counters.changeLevelTrackingData(LevelTrackingId::Campaign);
  EXPECT_EQ(record.play_time, 0);
  EXPECT_EQ(record.levelTrackingId, LevelTrackingId::Campaign);
}

TEST_F(AdaptersTest, TheTokenTableSkipsItsHeaderAndShortLines) {
  // Three rows count: both `win` rows and `last`, whose empty third column is still a column. Of
  // the two `win` rows the first is used, which gives a1.
  assets.write("settings/AdjustEventTokens.csv",
               "name,a,i\nwin,a1,i1\r\n\nshort,x\nwin,a2,i2\nlast,a3,\n");
  frames();
  AdjustAnalytist& adjust = *AdjustAnalytist::instance;
  EXPECT_EQ(adjust.adjustEvents.size(), 3u);
  EXPECT_EQ(adjust.GetToken("last"), "a3");

  // The adapter is not active yet, so this leaves no record. Later `short` leaves none either, as
  // its row was skipped and it has no token. The bool is missing from the attribution record,
  // although analytics gets it as text.
  adjust.sendEvent("win", everyKind);
  adjust.isActiveAdjust = true;
  adjust.sendEvent("short", everyKind);
  adjust.sendEvent("win", everyKind);
  adjust.sendEventRevenue({.network = "IronSource"});
  EXPECT_THAT(attribution(),
              ElementsAre(R"({"token":"a1","params":{"i":"3","f":"0.1","s":"text","all":"4"}})",
                          HasSubstr("ironsource_sdk")));

  // The token is chosen by the platform at the time of the call: `win` used the second column
  // before and takes the third on iOS.
  services->device.platformKind = platform::PlatformKind::IOS;
  EXPECT_EQ(adjust.GetToken("win"), "i1\r");
  services->attribution.isFailing = true;
  adjust.sendEvent("win", everyKind);
  EXPECT_EQ(logged("Adjust logEvent Error: "), 1);
}

TEST_F(AdaptersTest, KnowsTheCountryShortlyAfterTheStartAndTheDateInDigits) {
  services->device.chosenLanguage = platform::Language::Vietnamese;
  Time::setUnixTime(DateTime{2024, 3, 5, 17, 8, 9}.toUnixTime());
  spawn<RealTime>();
  // The two checks, at 0.45 s and 0.6 s, lie on either side of the moment when the country becomes
  // known.
  run(0.45f);
  EXPECT_EQ(LogRawController::instance->countryCode, "Null");
  run(0.15f);
  EXPECT_EQ(LogRawController::instance->countryCode, "VN");
  EXPECT_EQ(LogRawController::ToCountryCode(platform::Language::Unknown), "US");
  // Month, day and time are padded to two digits, so 5 March gives 0305 and 17:08:09 gives 170809.
  EXPECT_EQ(LogRawController::getDate(false), "20240305");
  EXPECT_EQ(LogRawController::getDate(true), "20240305170809");
}

TEST_F(AdaptersTest, EachWayOfPostingReportsInItsOwnWay) {
  support::LoopbackServer server;
  LogRawController& raw = *LogRawController::instance;
  // All three ways of posting are tried on both addresses, so three requests arrive and three meet
  // a refused connection.
  for (const std::string& url : {server.serve("/log", {}), server.deadUrl()}) {
    raw.RestClientPOST(url, "{}", "rest");
    raw.start(raw.PostRequest(url, "{}", "post"));
    raw.start(raw.HttpWebRequest(url, "{}", "web"));
  }
  // One exception escapes among the refused posts; without this count the fixture would fail the
  // test at its end.
  expectedErrors = 1;
  run(10);
  EXPECT_EQ(server.requests().size(), 3u);
  // `rest` is also part of `rest200   {}`, so a count of one for both means that the refused rest
  // post logs no line with that text.
  for (const char* line : {"rest", "rest200   {}", "post done: {}",
                           "post error: ConnectionError   ", "web done: OK  {}"}) {
    EXPECT_EQ(logged(line), 1) << line;
  }
}

}  // namespace
}  // namespace game
