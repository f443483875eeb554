/*
 * Checks dragging the hero between floors with simulated presses at pixel positions. launchBoard()
 * sets up one hero floor and a second tower of four different floors; the tests press, move and
 * release, then read the floor markers, the hero's place or his number. A release can start a move
 * that lasts for a while, so the order of the grabs matters.
 */
#include "support/LevelTest.h"
#include "level/JoystickNumberController.h"
#include "level/Rules.h"
#include "ui/UIController.h"

namespace {

using namespace support::levels;

class DragTest : public support::LevelTest {
 protected:
  void launchBoard(Arguments arguments = {}) {
    launchLevel(levelOf("KillAllEnemies",
                        {{floorOf({hero(5)})},
                         {floorOf({gain("+", 1)}), floorOf({gate(), enemy(9)}),
                          floorOf({thing("GadsmeVideoObject").centered()}), floorOf({trap(1)})}}),
                6, std::move(arguments));
  }

  /// From the bottom up: 'A' aimed at, 'r' reachable, '.' dark.
  static std::string highlights(int tower) {
    std::string marks;
    for (const game::FloorData& floor : game::rules::floorsOf(tower)) {
      // The aimed-at marker is looked at first, so a floor with both markers on reads as 'A'.
      const engine::ObjectRef markers = floor.floorTransform->child(0);
      marks += markers->child(1)->isActive() ? 'A' : markers->child(0)->isActive() ? 'r' : '.';
    }
    return marks;
  }
};

TEST_F(DragTest, FloorsWorthAVisitLightUpWhileTheHeroIsHeld) {
  launchBoard();
  play("press 135 780");
  EXPECT_EQ(highlights(0), ".");
  // The gain at the bottom and the trap at the top light up; the gated enemy of 9 and the video
  // object between them stay dark for a hero of 5.
  EXPECT_EQ(highlights(1), "r..r");
  play("move 405 780");
  EXPECT_EQ(highlights(1), "A..r");
  play("release");
  EXPECT_EQ(highlights(1), "....");
  EXPECT_EQ(heroFloor(), Pair(1, 0));
}

TEST_F(DragTest, NoGrabOffHisFloorThroughAPopupOrDuringAMove) {
  launchBoard();
  const auto grabsAt = [this](const std::string& pixel) {
    play("press " + pixel);
    const bool isHeld = game::JoystickNumberController::instance->isHold;
    play("release");
    return isHeld;
  };
  EXPECT_FALSE(grabsAt("405 780"));

  const auto shell = game::UIController::instance;
  shell->settingPanel->setActive(true);
  // Puts up the buttons' short-lived blocker, which is still there for the grabs that follow.
  shell->setNotRaycast();
  EXPECT_FALSE(grabsAt("135 780"));
  shell->settingPanel->setActive(false);
  EXPECT_TRUE(grabsAt("135 780")) << "the buttons' brief blocker does not stop a drag";
  // The same press as before now fails: that release set the hero moving, and he cannot be grabbed
  // until he has arrived.
  EXPECT_FALSE(grabsAt("135 780"));
}

TEST_F(DragTest, AHeroBehindTheButtonsCanStillBeDraggedOut) {
  const Floor empty = floorOf({});
  // Four empty floors lift the hero to the height of the buttons.
  launchLevel(levelOf("KillAllEnemies",
                      {{empty, empty, empty, empty, floorOf({hero(5)})}, {floorOf({enemy(1)})}}));
  moveTo(1, 0);
  EXPECT_EQ(result(), "win");
}

TEST_F(DragTest, AnInterstitialHoldsTheMoveBackUntilItCloses) {
  launchBoard(remoteConfig({{"is_show_inter_ingame", true}, {"data_weapons_ads_panel", ""}}));
  wait(130);
  moveTo(1, 0);
  // Without an ad on screen the checks below would prove nothing, so the test ends here if none
  // came.
  ASSERT_TRUE(isAdUp());
  EXPECT_EQ(number(), 5);
  watchAd();
  wait(3);
  // The gain of 1 is applied once the ad has closed, turning 5 into 6, and input is on again.
  EXPECT_EQ(number(), 6);
  EXPECT_EQ(level()["input"], true);
}

}  // namespace
