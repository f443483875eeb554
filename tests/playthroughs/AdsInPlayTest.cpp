/*
 * Plays the ads that can interrupt a level or the start-up, and checks that the player gets
 * control back however the ad ends. Most tests launch the same level, drag the hero to a weapon
 * that costs a video, and then compare his number once input is open again.
 */
#include "support/GameTest.h"
#include "support/Levels.h"

namespace {

using namespace support::levels;

class AdsInPlayTest : public support::GameTest {
 protected:
  // The hero's 5 cannot beat the 12, but with the sword he has 5 + 10 = 15.
  void launchWithWeaponForVideo() {
    launchLevel(levelOf(
        "KillAllEnemies",
        {{floorOf({hero(5)})}, {floorOf({weaponForVideo("Sword", 10)}), floorOf({enemy(12)})}}));
  }

  void reachForTheWeapon() { play("drag 1 0"); }
  void waitForAd() {
    waitUntil([this] { return isAdUp(); }, "the video");
  }
  // Input is shut while the ad and what follows it run, so his number is read only after this.
  void waitForTurn() {
    waitUntil([this] { return level()["input"] == true; }, "the turn", 8);
  }
  Json heroNumber() const { return level()["hero"]["number"]; }
};

TEST_F(AdsInPlayTest, AVideoClosedEarlyGivesTheTurnBack) {
  launchWithWeaponForVideo();
  reachForTheWeapon();
  waitForAd();
  EXPECT_EQ(state()["ad"], "Rewarded");
  EXPECT_EQ(state()["buttons"], Json({"closeAd"}));
  wait(2);
  tap("closeAd");
  waitForTurn();
  // No reward: the sword's 10 was not added.
  EXPECT_EQ(heroNumber(), 5);
}

TEST_F(AdsInPlayTest, AVideoWatchedGivesTheWeapon) {
  launchWithWeaponForVideo();
  reachForTheWeapon();
  watchAd();
  waitForTurn();
  EXPECT_EQ(heroNumber(), 15);
  EXPECT_EQ(save()["ProcessDailyMission"]["WatchAds"], 1);
}

TEST_F(AdsInPlayTest, AVideoThatFailsToShowGivesTheTurnBack) {
  launchWithWeaponForVideo();
  play("ads showfail");
  reachForTheWeapon();
  waitUntil([this] { return shows("Loading ad…"); }, "the loading popup");
  // The popup offers nothing to tap, so the turn has to come back by itself.
  EXPECT_TRUE(state()["buttons"].empty());
  waitForTurn();
  EXPECT_EQ(heroNumber(), 5);
}

TEST_F(AdsInPlayTest, AnAppOpenAdThatFailsToShowDoesNotHoldTheLoadingScene) {
  launch({"--ads", "showfail"});
  waitUntil([this] { return state()["scene"] == "Gameplay"; }, "the game to load", 8);
}

}  // namespace
