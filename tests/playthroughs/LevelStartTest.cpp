/*
 * Checks the way into a level and out of it: the camera's pan, the moment input opens, odd saved
 * levels, the network prompt and leaving early. The boards come from duel, with a hero of 5 and
 * towers that each hold one enemy. Tests that need to see the opening launch to the menu and tap
 * play themselves. Those that leave early then wait for seconds, so that a pan or fight still
 * running would show up as a moved camera, an extra panel or a changed save.
 */
#include "support/FlowTest.h"
#include "flow/GameplayController.h"
#include "level/CameraFollow.h"
#include "level/JoystickNumberController.h"
#include "engine/canvas/Button.h"

namespace {

using LevelStartTest = support::FlowTest;
using game::GameplayController;

float cameraX() { return game::CameraFollow::instance->object().position().x; }

TEST_F(LevelStartTest, InputComesOnlyOnceTheBoardStands) {
  launchToMenu({{"Level", 4}}, {"--level", folder.write("level.json", duel(1).dump())});
  const auto input = game::JoystickNumberController::instance;
  tap("tapPlay");
  waitUntil([&] { return input->isJoystick; }, "the input");
  // Looked at as soon as input opens, because a drag at that moment already needs the hero.
  EXPECT_TRUE(input->playerCharacterController);
}

TEST_F(LevelStartTest, SavedLevelsOutOfRangeArePlayedAndWon) {
  // A level below zero is played as 0 and leads to 1. The largest int is played as it is and stays
  // there after the win instead of wrapping round.
  for (const auto& [saved, played, next] :
       {std::tuple(-7, 0, 1), {INT32_MAX, INT32_MAX, INT32_MAX}}) {
    launchLevel(duel(1), saved);
    // The sum is done in long long because 2147483647 + 1 doesn't fit an int.
    EXPECT_TRUE(shows("Level " + std::to_string(played + 1LL)));
    fightUntil("winPanel");
    EXPECT_EQ(save()["Level"], next);
  }
}

TEST_F(LevelStartTest, AWideLevelIsShownToItsEndBeforeItTakesInput) {
  launchToMenu({{"Level", 4}}, {"--level", folder.write("level.json", duel(1, 4).dump())});
  tap("tapPlay");
  float farthest = 0;
  waitUntil(
      [&] {
        // The camera ends back at 0, so its farthest point has to be collected on the way.
        farthest = std::max(farthest, cameraX());
        return isOpen("ingamePanel");
      },
      "the pan to end");
  EXPECT_NEAR(farthest, 7.2f, 0.01f);
  EXPECT_NEAR(cameraX(), 0, 0.01f);
}

TEST_F(LevelStartTest, LeavingDuringThePanEndsIt) {
  launchToMenu({{"Level", 4}}, {"--level", folder.write("level.json", duel(1, 4).dump())});
  tap("tapPlay");
  waitUntil([] { return cameraX() > 1; }, "the pan");
  // Goes back to the menu while the camera is moving. The wait then gives the pan a chance to
  // finish and open the level, which it must not do.
  GameplayController::instance->initStart();
  wait(6);
  EXPECT_EQ(cameraX(), 0);
  EXPECT_TRUE(isOpen("menuPanel"));
  EXPECT_FALSE(isOpen("ingamePanel"));
}

TEST_F(LevelStartTest, LeavingAtAnyMomentOfAFightLeavesNoResultBehind) {
  for (const int enemy : {1, 9}) {
    launchLevel(duel(enemy), 4);
    // Leaves at six moments from 0.1 to 3.6 seconds. The level is launched once for each enemy,
    // and initPlay sets up the board that the next round drags on, so a failed check stops the
    // test.
    for (double moment = 0.1; moment < 4; moment += 0.7) {
      play("drag 1 0");
      wait(moment);
      // Makes sure the move is still going on, as otherwise the round would prove nothing.
      ASSERT_EQ(level()["input"], false);
      GameplayController::instance->initPlay();
      wait(8);
      ASSERT_EQ(state()["panels"], Json({"ingamePanel"})) << enemy << " at " << moment;
      ASSERT_EQ(level()["hero"], Json({{"floor", {0, 0}}, {"number", 5}}));
      ASSERT_EQ(save()["Level"], 4);
    }
  }
}

TEST_F(LevelStartTest, TheHomeButtonWorksInTheMiddleOfAMove) {
  launchLevel(duel(1), 0);
  play("drag 1 0");
  wait(1);
  ASSERT_EQ(level()["input"], false);
  tap("backMenuIngame");
  wait(8);
  EXPECT_EQ(state()["panels"], Json({"menuPanel"}));
  EXPECT_TRUE(level().is_null());
  EXPECT_EQ(save()["Level"], 0);
  EXPECT_TRUE(canTap("tapPlay"));
}

TEST_F(LevelStartTest, AListedLevelAsksForTheNetworkUntilItIsBack) {
  // The listed levels are separated by hyphens and count from one, so the 5 covers saved level 4.
  launchToMenu({{"Level", 4}}, remoteConfig({{"list_level_check_network", "15-5"}}));
  play("offline");
  tap("tapPlay");
  tap("reconnectNetwork");
  wait(0.5);
  EXPECT_TRUE(isOpen("checkNetworkPopup"));
  play("online");
  tap("reconnectNetwork");
  wait(0.5);
  EXPECT_FALSE(isOpen("checkNetworkPopup"));
  EXPECT_EQ(eventCount("show_disconnect_network"), 1);
  // Two taps but one event: the try made while offline isn't reported as a reconnection.
  EXPECT_EQ(eventCount("reconnect_network"), 1);
}

TEST_F(LevelStartTest, ATallIosScreenGetsItsButtonsAtTheBottom) {
  Arguments arguments = remoteConfig({{"is_down_ui_ios", true}});
  arguments.insert(arguments.end(), {"--size", "540x1170", "--set", "IsDoneTutorial=0"});
  launch(arguments);
  driver->game().services.device.platformKind = platform::PlatformKind::IOS;
  tap("closeAd");
  tap("close");
  tap("tapPlay");
  waitForLevel(0);
  // Screen positions count up from the bottom edge, so this asks for all the buttons that can be
  // reached to lie within the lowest 200 of 1170 pixels.
  for (const auto& reachable : engine::Button::reachable()) {
    EXPECT_LT(reachable.screenPosition.y, 200) << reachable.button->name;
  }
  tap("backMenuIngame");
  waitForPanel("menuPanel");
}

}  // namespace
