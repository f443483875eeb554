// Every network, full-screen format and outcome, from the first load to the next ad.

#include "ads/AdsController.h"
#include "ads/AdsTest.h"
#include "engine/core/Application.h"

#include <fmt/ranges.h>

#include <cctype>

namespace ZepToolKit {
namespace {

// `Watched` stays up for 3.5 seconds, long enough for a reward, and `ClosedEarly` for one.
// `Expired` has an ad that loaded but went stale before it could be shown.
NAMED_ENUM(Outcome, Watched, ClosedEarly, FailedToShow, Expired, NoFill, Offline);

using enum Outcome;
using enum SupportedAdTypes;
using enum SupportedAdvertisers;

// One row is one test: the network and format select what is requested, the outcome how the
// network behaves.
struct Case {
  SupportedAdvertisers network;
  SupportedAdTypes format;
  Outcome outcome;
  /// What follows the request. In capitals is the caller's callback.
  const char* trail;
};

// Found by the test framework through the namespace, and used for the test names, such as
// `Admob_Rewarded_Watched`. Such names may hold only letters, digits and underscores and must be
// unique.
void PrintTo(const Case& test, std::ostream* out) {
  *out << enumName(test.network) << "_" << enumName(test.format) << "_" << enumName(test.outcome);
}

// A macro rather than a constant, so that it joins the string literal before it. That literal has
// to end with a blank.
#define RELOAD "call_load request loaded"

// Two networks, three formats and six outcomes make 36 rows. The order of words is part of the
// expectation and differs by network: a watched interstitial answers before "closed" on Admob but
// after "hide" on AppLovin. An empty trail means that the callback is not called at all, which
// happens for rewarded ads when none is available.
constexpr Case kCases[] = {
    {Admob, Interstitial, Watched, "call_show show paid open DONE closed hide " RELOAD},
    {Admob, Interstitial, ClosedEarly, "call_show show paid open DONE closed hide " RELOAD},
    {Admob, Interstitial, FailedToShow, "call_show show DONE hide " RELOAD},
    {Admob, Interstitial, Expired, "show hide DONE " RELOAD},
    {Admob, Interstitial, NoFill, "DONE"},
    {Admob, Interstitial, Offline, "DONE"},

    {Admob, Rewarded, Watched, "call_show show paid open EARNED receive closed hide " RELOAD},
    {Admob, Rewarded, ClosedEarly,
     "call_show show paid open closed hide call_load request FORFEITED loaded"},
    {Admob, Rewarded, FailedToShow, "call_show show FORFEITED hide " RELOAD},
    {Admob, Rewarded, Expired, "show hide FORFEITED " RELOAD},
    {Admob, Rewarded, NoFill, ""},
    {Admob, Rewarded, Offline, ""},

    {Admob, AppOpen, Watched, "call_show show open paid closed hide call_load request DONE loaded"},
    {Admob, AppOpen, ClosedEarly,
     "call_show show open paid closed hide call_load request DONE loaded"},
    {Admob, AppOpen, FailedToShow, "call_show show call_load request DONE hide show_failed loaded"},
    {Admob, AppOpen, Expired, "call_show show hide show_failed DONE " RELOAD},
    {Admob, AppOpen, NoFill, "DONE"},
    {Admob, AppOpen, Offline, "DONE"},

    {AppLovin, Interstitial, Watched, "call_show show open paid closed hide DONE " RELOAD},
    {AppLovin, Interstitial, ClosedEarly, "call_show show open paid closed hide DONE " RELOAD},
    {AppLovin, Interstitial, FailedToShow, "call_show show hide call_load request DONE loaded"},
    {AppLovin, Interstitial, Expired, "call_show show hide DONE " RELOAD},
    {AppLovin, Interstitial, NoFill, "DONE"},
    {AppLovin, Interstitial, Offline, "DONE"},

    {AppLovin, Rewarded, Watched, "call_show show open paid receive EARNED closed hide " RELOAD},
    {AppLovin, Rewarded, ClosedEarly,
     "call_show show open paid closed hide call_load request FORFEITED loaded"},
    {AppLovin, Rewarded, FailedToShow, "call_show show hide call_load request FORFEITED loaded"},
    {AppLovin, Rewarded, Expired, "call_show show hide FORFEITED " RELOAD},
    {AppLovin, Rewarded, NoFill, ""},
    {AppLovin, Rewarded, Offline, ""},

    {AppLovin, AppOpen, Watched, "call_show show open paid closed hide DONE " RELOAD},
    {AppLovin, AppOpen, ClosedEarly, "call_show show open paid closed hide DONE " RELOAD},
    {AppLovin, AppOpen, FailedToShow, "call_show show hide show_failed DONE " RELOAD},
    {AppLovin, AppOpen, Expired, "DONE"},
    {AppLovin, AppOpen, NoFill, "DONE"},
    {AppLovin, AppOpen, Offline, "DONE"},
};

class OutcomesTest : public AdsTest, public testing::WithParamInterface<Case> {
 protected:
  /// One network, in the mode of the outcome, followed for the format.
  void arrange(const Case& test) {
    // All of this has to precede `startAds`: the first load must already meet the chosen network
    // and mode, and its reports must be in the trail.
    useOnly(test.network);
    if (test.outcome == NoFill) networks().setMode(platform::AdMode::nofill);
    if (test.outcome == FailedToShow) networks().setMode(platform::AdMode::showfail);
    if (test.outcome == Offline) setOnline(false);
    follow(test.format);
  }

  void request(SupportedAdTypes format) {
    const Action done = [this] { trail.push_back("DONE"); };
    const auto completed = [this](bool paid) { trail.push_back(paid ? "EARNED" : "FORFEITED"); };
    if (format == Interstitial) ads().ShowInterstitial("here", done);
    if (format == Rewarded) ads().ShowRewardedVideo("here", completed);
    // Asks without the usual conditions, so no cap can turn the request down and blur the outcome.
    if (format == AppOpen) ads().ShowAppOpenAdWithNoConditions("here", done);
  }
};

TEST_P(OutcomesTest, IsReportedAndAnsweredOnce) {
  const auto [network, format, outcome, expected] = GetParam();
  arrange(GetParam());
  startAds();
  // The first load is checked apart from the request. Offline it is not even tried. An ad that
  // will fail to show still loads normally.
  EXPECT_EQ(takeTrail(), outcome == Offline  ? ""
                         : outcome == NoFill ? "call_load request load_failed"
                                             : RELOAD);
  // `takeTrail` leaves the reports in place, and those of the first load would fail the check for
  // the placement "here" below.
  reports.clear();

  // An app-open ad is shown at once; the others can go stale behind the loading popup.
  if (outcome == Expired && format == AppOpen) local(network).expireAds();
  request(format);
  if (outcome == Expired) local(network).expireAds();
  if (outcome == Watched) closeAdAfter(3.5f);
  if (outcome == ClosedEarly) closeAdAfter(1);
  run(1);

  EXPECT_EQ(takeTrail(), expected);
  for (const AdEventData& report : reports) {
    EXPECT_EQ(report.AdPlatForm, enumName(network));
    EXPECT_EQ(report.AdPlacement, "here");
    if (report.AdAction == "closed") {
      // The duration is in milliseconds: 3.5 seconds on screen give 3500, with 100 to spare either
      // way.
      EXPECT_NEAR(report.AdDuration, outcome == Watched ? 3500 : 1000, 100);
    }
  }
  // The message stands in for the missing callback, so it must appear for the rows with an empty
  // trail and for no others.
  EXPECT_EQ(shows("Video is not ready yet"), std::string_view(expected).empty());
  // Whatever the outcome, nothing may be left lying over the game.
  EXPECT_FALSE(isLoadingPopupUp());
  EXPECT_FALSE(Application::isCovered());
}

INSTANTIATE_TEST_SUITE_P(Ads, OutcomesTest, testing::ValuesIn(kCases),
                         testing::PrintToStringParamName());

/// The same outcomes through the game's own door, which adds its delays, and behind which every
/// report reaches analytics. The game asks for app-open ads of the facade itself.
class OutcomesInGameTest : public OutcomesTest {
 public:
  // Called while the tests are being registered, before any engine exists. Dropping the app-open
  // rows leaves 24 of the 36.
  static std::vector<Case> cases() {
    std::vector<Case> withCallbacks;
    std::ranges::copy_if(kCases, std::back_inserter(withCallbacks),
                         [](const Case& each) { return each.format != AppOpen; });
    return withCallbacks;
  }

 protected:
  void requestThroughTheGame(SupportedAdTypes format) {
    game::AdsController& door = *game::AdsController::instance;
    const auto note = [this](const char* word) { return [this, word] { trail.push_back(word); }; };
    if (format == Interstitial) door.ShowIntersitialAd("here", note("CLOSED"));
    // Here a rewarded request takes two callbacks, one for each result, where the facade takes one
    // with a flag.
    if (format == Rewarded) door.ShowRewardedAd("here", note("PAID"), note("FAILED"));
  }

  /// How often analytics heard of each step that the facade reported.
  void expectEveryReportInAnalytics(SupportedAdTypes format) const {
    const char* kind = format == Interstitial ? "ad_inter" : "ad_reward";
    for (const AdEventData& report : reports) {
      // The closing quote is part of the search, so "load" does not also count "loaded" or
      // "load_failed". The expected number is how often that action was reported, so both lost and
      // doubled events fail.
      const auto sent = analytics(fmt::format(R"("event":"{}_{}")", kind, report.AdAction));
      EXPECT_EQ(sent.size(), std::ranges::count(reports, report.AdAction, &AdEventData::AdAction))
          << report.AdAction;
    }
  }
};

TEST_P(OutcomesInGameTest, IsAnsweredOnceAndEveryReportReachesAnalytics) {
  const auto [network, format, outcome, expected] = GetParam();
  arrange(GetParam());
  startGameSide();
  // Only the trail starts afresh. The reports stay, because the journal also holds the events of
  // the first load and the two are counted against each other.
  trail.clear();

  requestThroughTheGame(format);
  // Once the game has handed the request on, behind the loading popup.
  if (outcome == Expired) {
    run(0.1f);
    local(network).expireAds();
  }
  if (outcome == Watched) closeAdAfter(3.5f);
  if (outcome == ClosedEarly) closeAdAfter(1);
  run(1);

  std::vector<std::string> answers;
  std::vector<std::string> steps;
  for (const std::string& word : trail) {
    // Callbacks are noted in capitals and steps in lower case, so the two can be compared
    // separately. Where an answer falls among the steps is not checked here.
    const bool isAnswer = std::ranges::all_of(word, [](char c) { return std::isupper(c); });
    (isAnswer ? answers : steps).push_back(word);
  }
  // The game answers even where the facade stays silent: a rewarded request without an ad gives
  // "FAILED".
  const char* answer = format == Interstitial ? "CLOSED" : outcome == Watched ? "PAID" : "FAILED";
  EXPECT_EQ(answers, std::vector<std::string>({answer}));
  std::string stated = expected;
  // The table states the facade's own answers, which the game receives in place of the test, so
  // they are taken out. "DONE " comes before "DONE" so that its blank goes too: "show hide DONE
  // call_load" becomes "show hide call_load". The bare form serves rows that consist of nothing
  // else.
  for (const char* facadeAnswer : {"DONE ", "DONE", "EARNED ", "FORFEITED "}) {
    if (const auto at = stated.find(facadeAnswer); at != std::string::npos) {
      stated.erase(at, std::string_view(facadeAnswer).size());
    }
  }
  EXPECT_EQ(fmt::format("{}", fmt::join(steps, " ")), stated);
  // Keeps the analytics check from passing on an empty list. Even without fill the failed first
  // load was reported; offline there may be nothing.
  if (outcome != Offline) {
    EXPECT_FALSE(reports.empty());
  }
  expectEveryReportInAnalytics(format);
  EXPECT_FALSE(isLoadingPopupUp());
  EXPECT_FALSE(Application::isCovered());
}

INSTANTIATE_TEST_SUITE_P(Ads, OutcomesInGameTest, testing::ValuesIn(OutcomesInGameTest::cases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ZepToolKit
