/*
 * Drives the game's own ad layer over simulated networks and checks which callback answers a
 * request and when the next ad may show. note() puts words on a shared trail, so the order of the
 * answers can be read as one string. Remote values are set before startGameSide(), and the tests
 * use the shared controller instances after it. closeAdAfter() and run() then move the ads and the
 * clock, and many checks depend on how much time has passed between them.
 */
#include "ads/AdsController.h"
#include "ads/AdsTest.h"
#include "ads/AdvertisementsController.h"
#include "data/ParameterEvent.h"
#include "data/SaveGame.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace ZepToolKit {
namespace {

using game::AdsController;
using game::AdvertisementsController;
using game::KeyRemoteConfig;
using testing::ElementsAre;
using testing::HasSubstr;

class AdsControllerTest : public AdsTest {
 protected:
  static AdsController& controller() { return *AdsController::instance; }

  Action note(std::string word) {
    // The word is copied, as the action may run after the caller's string is gone.
    return [this, word] { trail.push_back(word); };
  }

  void requestVideo(const std::string& who) {
    controller().ShowRewardedAdWithCheck("here", note(who + ":paid"), note(who + ":failed"));
  }
};

TEST_F(AdsControllerTest, AVideoPaysOnlyAfterItHasLeftTheScreen) {
  startGameSide();
  requestVideo("a");
  run(6);
  EXPECT_EQ(takeTrail(), "");
  closeAdAfter(0);
  run(0.15f);
  EXPECT_EQ(takeTrail(), "a:paid");
}

TEST_F(AdsControllerTest, ARequestDuringAnotherIsAnsweredThroughItsOwnCallback) {
  startGameSide();
  controller().ShowIntersitialAdWithCheck("one", note("first"));
  controller().ShowIntersitialAdWithCheck("two", note("second"));
  closeAdAfter(1);
  run(1);
  // The second request's callback runs first, since it gets no ad and the first one's is still on
  // screen.
  EXPECT_EQ(takeTrail(), "second first");

  requestVideo("first");
  run(0.1f);
  requestVideo("second");
  closeAdAfter(3.5f);
  run(1);
  EXPECT_EQ(takeTrail(), "second:failed first:paid");
}

TEST_F(AdsControllerTest, ARequestThatLosesItsAdWithinItsFirstStepIsStillAnswered) {
  startGameSide();
  requestVideo("overtaken");
  controller().showRewardOrAppOpenAdsSuccessful(true);
  run(0.2f);
  // Both requests are made while ads are ready, then the fill is taken away before their first
  // step: the video reports failure, the interstitial runs its close callback.
  requestVideo("gone");
  controller().ShowIntersitialAd("gone", note("closed"));
  networks().setMode(platform::AdMode::nofill);
  run(0.2f);
  EXPECT_EQ(takeTrail(), "overtaken:failed gone:failed closed");

  // With no ad to be had at the time of the call, neither callback runs.
  requestVideo("never");
  run(1);
  EXPECT_EQ(takeTrail(), "");
}

TEST_F(AdsControllerTest, TheTimeGateCountsRealSecondsFromACloseAndFromAReward) {
  setRemoteValues(R"({"interval_between_interstitial": 20,
      "interval_between_interstitial_rewarded": 10, "interval_between_interstitial_appopen": 30})");
  startGameSide();
  const auto secondsToOpen = [this] {
    const double start = Time::realNow();
    frames(3);
    EXPECT_TRUE(runUntil([] { return controller().CheckTimeShowInter(); }, 60));
    return Time::realNow() - start;
  };
  controller().ShowIntersitialAdWithCheck("allowed", nullptr);
  closeAdAfter(8);
  // The 8 seconds on screen don't count: the wait starts at the close.
  EXPECT_NEAR(secondsToOpen(), 20, 1);

  requestVideo("a");
  closeAdAfter(3.1f);
  // Drops the video's own note, so the trail holds just the refused interstitial's.
  trail.clear();
  controller().ShowIntersitialAdWithCheck("refused", note("at once"));
  EXPECT_EQ(takeTrail(), "at once");
  EXPECT_NEAR(secondsToOpen(), 30, 1.2);
}

TEST_F(AdsControllerTest, OnlyAnInterstitialThatWasOnScreenHoldsTheNextOneBack) {
  setRemoteValues(R"({"interval_between_interstitial": 20})");
  networks().setMode(platform::AdMode::showfail);
  startGameSide();
  controller().ShowIntersitialAdWithCheck("fails", note("closed"));
  run(1);
  EXPECT_EQ(takeTrail(), "closed");
  EXPECT_TRUE(controller().CheckTimeShowInter());

  // The facade's own cap counts from the request, failed or not.
  networks().setMode(platform::AdMode::fill);
  run(20);
  controller().ShowIntersitialAdWithCheck("shown", note("closed"));
  closeAdAfter(1);
  run(1);
  EXPECT_EQ(takeTrail(), "closed");
  EXPECT_FALSE(controller().CheckTimeShowInter());
}

TEST_F(AdsControllerTest, ViewsAreCountedAndEveryFifthIsAnEvent) {
  startGameSide();
  game::SaveGame& save = *game::SaveGame::instance;
  // The interstitial lifts these to 4 and 50, and the video watched for 3.5 seconds makes the
  // total 5. The one closed after 1 second isn't counted as a view, so each of the two counters
  // raises a single event.
  save.setValueNode("campaign_ad_total_view_", 3, true);
  save.setValueNode("campaign_ad_inter_view", 49, true);
  controller().ShowIntersitialAd();
  closeAdAfter(1);
  for (const float watched : {1.f, 3.5f}) {
    run(1);
    controller().ShowRewardedAd();
    closeAdAfter(watched);
  }
  run(1);

  EXPECT_EQ(save.getValueNode<int>("campaign_ad_video_view"), 1);
  EXPECT_THAT(analytics("campaign_ad"), ElementsAre(HasSubstr("\"campaign_ad_inter_view\""),
                                                    HasSubstr("\"campaign_ad_total_view_5\"")));
  EXPECT_EQ(analytics("\"ad_reward_closed\"").size(), 2u);
}

TEST_F(AdsControllerTest, TheDefaultStandsInOnlyForALookupThatFails) {
  setRemoteValues(R"({"is_show_inter_ingame": "1", "rate_inter_open": 40, "ads_type2": "[7]",
      "list_level_check_network": "3-5"})");
  // Its lookups come before startGameSide(), so they fail and the default 9 is returned although
  // the remote value is 40.
  const Ref<AdsController> early = spawn<AdsController>();
  EXPECT_EQ(early->getRemoteConfig(KeyRemoteConfig::rate_inter_open, 9), 9);
  EXPECT_FALSE(early->CheckTimeShowInter());

  startGameSide();
  EXPECT_EQ(controller().getRemoteConfig(KeyRemoteConfig::rate_inter_open, 9), 40);
  // Values convert to the type of the default: the string "1" reads as true here, and "[7]"
  // becomes an array below.
  EXPECT_TRUE(controller().getRemoteConfig(KeyRemoteConfig::is_show_inter_ingame, true));
  EXPECT_EQ(controller().getRemoteConfig(KeyRemoteConfig::list_level_check_network, ""), "3-5");
  EXPECT_EQ(controller().getRemoteConfig(KeyRemoteConfig::ads_type2, nlohmann::json(0))[0], 7);
}

TEST_F(AdsControllerTest, TheEventPipeIsLateAndLosesABadEventQuietly) {
  startGameSide();
  // The duplicate key makes the event bad; it is dropped without stopping the one behind it.
  controller().logEvent("twice", {{"key", 1}, {"key", 2}});
  controller().logEvent(game::LogEventKey::skin_used, {{"name", "Pink"}});
  // Nothing has arrived after 0.12 seconds, but by 0.22 the event is in.
  run(0.12f);
  EXPECT_TRUE(analytics("skin_used").empty());
  run(0.1f);
  EXPECT_THAT(analytics("skin_used"), ElementsAre(HasSubstr("Pink")));
  EXPECT_TRUE(analytics("twice").empty());
}

TEST_F(AdsControllerTest, TheAppOpenGateOpensAgainAfterAClose) {
  setRemoteValues(R"({"interval_between_appopen": 5})");
  startGameSide();
  AdvertisementsController& gate = *AdvertisementsController::instance;
  // The second round begins 1 second after a close, short of the 5 asked for, so its first call is
  // refused again; 6 seconds later the ad shows.
  for (int round = 0; round < 2; ++round) {
    gate.ShowAppOpenAd(false);
    EXPECT_TRUE(gate.IsAppOpenAdAvailable()) << "it is too soon, so nothing is showing";
    run(6);
    gate.ShowAppOpenAd(false);
    EXPECT_FALSE(gate.IsAppOpenAdAvailable());
    closeAdAfter(1);
    run(1);
  }
}

TEST_F(AdsControllerTest, TheHelpersKnowAnAdTypeOnlyByItsExactName) {
  startGameSide();
  AdvertisementsController& helpers = *AdvertisementsController::instance;
  EXPECT_FALSE(helpers.getAdFirstChecking("Mrec"));
  EXPECT_TRUE(helpers.getAdFirstChecking("MREC"));
  helpers.setAdFirstChecking("MREC");
  // The saved key spells the type Mrec, although the lookup above knows only MREC.
  EXPECT_TRUE(game::SaveGame::instance->checkKey("isAdFirstMrec"));

  helpers.setAdDurationChecking("Banner");
  run(2);
  EXPECT_NEAR(helpers.getAdDurationChecking("Banner"), 2, 0.05);
  EXPECT_EQ(helpers.getAdDistanceChecking("None"), 0);
}

}  // namespace
}  // namespace ZepToolKit
