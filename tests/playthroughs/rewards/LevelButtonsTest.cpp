/*
 * Drives the buttons and keyboard shortcuts that change a level in play or move between levels. A
 * small tower of enemies 3, 4 and 5 gives the hero's number easy sums to follow, while the saved
 * level index shows where a jump has landed. Rewards that cost a video are watched to the end, and
 * some calls are made directly to reach moments when a button would not be pressed.
 */
#include "data/DontDestroyOnload.h"
#include "playthroughs/rewards/RewardsTest.h"

#include <climits>

namespace {

using namespace support::levels;

class LevelButtons : public support::RewardsTest {
 protected:
  void start(int heroNumber, int index = 6, Arguments arguments = {}) {
    launchLevel(facing(heroNumber, {enemy(3), enemy(4), enemy(5)}), index, std::move(arguments));
  }
  // A fresh level has its index in both the running level and the save, and the hero back on the
  // ground floor of his own tower.
  void expectFreshLevel(int index) {
    wait(1);
    play("settle");
    EXPECT_EQ(level()["index"], index);
    EXPECT_EQ(save()["Level"], index);
    EXPECT_EQ(level()["hero"]["floor"], Json::array({0, 0}));
  }
};

TEST_F(LevelButtons, DoubleRestartAndSkipEachCostAVideo) {
  start(12);
  waitForVideo();
  hammer("rewardPowerX2");
  watchAd();
  wait(1.5);
  // The repeated presses must not have queued a second video.
  EXPECT_FALSE(isAdUp());
  EXPECT_TRUE(shows("24"));
  moveTo(1, 0);
  // Twice 12 is 24, and beating the enemy of 3 makes 27.
  EXPECT_EQ(number(), 27);

  tapAndWatch("rewardRestart");
  expectFreshLevel(6);
  EXPECT_EQ(number(), 12);
  tapAndWatch("rewardSkip");
  expectFreshLevel(7);
}

TEST_F(LevelButtons, DoublingWaitsForTheMoveAndSaturates) {
  start(INT_MAX / 2);
  waitForVideo();
  play("drag 1 0");
  wait(0.2);
  // Asked for in the middle of a move, the doubling is turned down, so no video starts and the
  // move adds just its 3.
  game().rewardPowerX2();
  play("settle");
  EXPECT_FALSE(isAdUp());
  EXPECT_EQ(number(), INT_MAX / 2 + 3);
  tapAndWatch("rewardPowerX2");
  // INT_MAX / 2 + 3 is 1073741826; twice that is 2147483652, over the limit of 2147483647, so the
  // number stops at INT_MAX instead of wrapping.
  EXPECT_EQ(number(), INT_MAX);
}

TEST_F(LevelButtons, ADoublingThatArrivesDuringAMoveIsKeptForAfterIt) {
  start(10);
  waitForVideo();
  tap("rewardPowerX2");
  watchAd();
  play("drag 1 0");
  play("settle");
  wait(1);
  // The order matters: doubling after the move gives 26, while doubling before it would give 23.
  EXPECT_EQ(number(), (10 + 3) * 2);
}

TEST_F(LevelButtons, GoingHomeShowsAnInterstitialExceptFromTheFirstLevel) {
  for (const int index : {0, 6}) {
    start(12, index,
          remoteConfig({{"data_weapons_ads_panel", ""},
                        {"interval_between_interstitial", 1},
                        {"interval_interstitial_from_start", 1},
                        {"interval_between_interstitial_appopen", 1},
                        {"interval_between_interstitial_rewarded", 1}}));
    // The one-unit intervals let an interstitial become due soon. Waiting for that first means a
    // missing ad on level 0 comes from the level and not from the timing.
    waitUntil([] { return game::AdsController::instance->CheckShowInter("back_menu"); }, "an ad");
    tap("backMenuIngame");
    waitUntil([this] { return isAdUp() || isOpen("menuPanel"); }, "an ad or the menu");
    EXPECT_EQ(isAdUp(), index > 0);
    if (isAdUp()) tap("closeAd");
    waitForPanel("menuPanel");
  }
}

TEST_F(LevelButtons, KeysMoveThroughTheCampaignWithinItsBounds) {
  start(12, 0);
  const std::pair<char, int> steps[]{{'V', 0}, {'M', 0}, {'N', 1}, {'N', 2},
                                     {'I', 2}, {'V', 1}, {'M', 0}};
  for (const auto& [key, index] : steps) {
    play(fmt::format("key {}", key));
    expectFreshLevel(index);
  }
  // 997 plus 5 would be 1002, so the jump is held at the last index, 999.
  game::DontDestroyOnload::instance->saveLevel(997);
  game().jumpLv(5);
  expectFreshLevel(999);
  play("key W");
  waitForPanel("winPanel");
}

TEST_F(LevelButtons, KeysPausePayAndShowAVideo) {
  launchToMenu();
  const int coinsBefore = coins();
  for (const char key : {'C', 'G', 'L', 'W', 'P'}) play(fmt::format("key {}", key));
  EXPECT_EQ(coins() - coinsBefore, 1010);
  EXPECT_EQ(gems(), 100);
  EXPECT_EQ(save()["DailyRewardDayCount"], 6);
  EXPECT_EQ(engine::Time::scale(), 0);
  // The second press lifts the pause, which had set the time scale to 0.
  play("key P");
  waitForVideo();
  play("key H");
  watchAd();
  EXPECT_FALSE(isOpen("winPanel"));
}

}  // namespace
