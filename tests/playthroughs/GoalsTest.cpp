/*
 * Plays a small level for each kind of goal and checks what its end leaves behind: the result, the
 * panel, the saved level, mission counts and coins. A test builds a board from floors, launches
 * it, moves the hero by tower and floor index, and usually ends in expectWin or expectLoss. Those
 * two read the result before they wait for the panel, since a lost board is cleared behind it. The
 * giant tests send a single drag and then watch the flight through the map controller, the camera
 * and the global gravity, which have to be back to normal afterwards.
 */
#include "support/LevelTest.h"
#include "flow/GameplayController.h"
#include "level/BossBoxCollision.h"
#include "level/CameraFollow.h"
#include "level/EnemyCharacterScript.h"
#include "level/LoadMapController.h"
#include "engine/physics/Physics.h"

namespace {

using namespace support::levels;
using game::LoadMapController;

class GoalsTest : public support::LevelTest {
 protected:
  // Counts on a fresh launch at saved level 6: one win makes that 7 and the WinLevel mission 1, so
  // a test that wins twice has to launch again in between.
  void expectWin() {
    EXPECT_EQ(result(), "win");
    waitForPanel("winPanel");
    EXPECT_EQ(save()["Level"], 7);
    EXPECT_EQ(missionProgress("WinLevel"), 1);
  }

  // The saved level stays 6, which the panel shows as "LEVEL 7" because levels are shown counting
  // from one.
  void expectLoss() {
    EXPECT_EQ(result(), "lose");
    waitForPanel("losePanel");
    waitUntil([this] { return canTap("nothankLosePanel"); }, "a way to try again");
    EXPECT_TRUE(shows("LEVEL 7"));
    EXPECT_TRUE(level().is_null()) << "the board is cleared behind the panel";
    EXPECT_EQ(save()["Level"], 6);
  }

  /// The hero meets the giant with 30.
  void faceGiant(int giantsNumber) {
    // Beating the enemy of 10 lifts the hero from 20 to 30. The one drag is enough, as he goes on
    // to the giant by himself, and the call returns without waiting for the end so that a test can
    // step in during the flight.
    launchLevel(
        levelOf("KillGiantBoss",
                {{floorOf({hero(20)})}, {floorOf({enemy(10)})}, {floorOf({giant(giantsNumber)})}}));
    play("drag 1 0");
  }

  void waitForLaunch() {
    waitUntil([] { return LoadMapController::instance->isGiantBossPunch; }, "the giant's launch");
  }

  static float cameraX() { return game::CameraFollow::instance->object().position().x; }
};

TEST_F(GoalsTest, KillingEveryEnemyWinsAcrossThreeTowers) {
  // The order of moves matters: 10 + 9 = 19 would lose to 37, but the doubling on the upper floor
  // makes it 38, and 38 + 37 = 75.
  launchLevel(levelOf("KillAllEnemies", {{floorOf({hero(10)})},
                                         {floorOf({enemy(9)})},
                                         {floorOf({enemy(37)}), floorOf({gain("x", 2)})}}));
  moveTo(1, 0);
  EXPECT_EQ(number(), 19);
  EXPECT_TRUE(shows("19"));
  // With its last enemy gone the first enemy tower is done, so play shifts on by one tower and the
  // camera follows.
  EXPECT_EQ(towersInPlay(), Pair(1, 2));
  EXPECT_NEAR(cameraX(), 3.6, 0.01);
  moveTo(2, 1);
  moveTo(2, 0);
  EXPECT_EQ(number(), 75);
  expectWin();
  EXPECT_EQ(missionProgress("KillEnemy"), 2);
}

TEST_F(GoalsTest, TheCaptiveIsSavedOnceHerGuardFalls) {
  // The 99 upstairs is left standing, which shows that this goal doesn't ask for every enemy to be
  // beaten.
  launchLevel(levelOf("SaveGirl",
                      {{floorOf({hero(5)})},
                       {floorOf({enemy(4).centered(), thing("SaveGirl")}), floorOf({enemy(99)})}}));
  moveTo(1, 0);
  expectWin();
  EXPECT_EQ(missionProgress("SaveGirl"), 1);
}

TEST_F(GoalsTest, TheTreasureBehindAGateNeedsItsKey) {
  launchLevel(levelOf(
      "FindTreasure",
      {{floorOf({hero(5)})}, {floorOf({gate(), thing("Treasure")}), floorOf({key("GateKey")})}}));
  const int before = coins();
  // Without the key the gate sends the hero back to his own floor. The same move works once he has
  // fetched the key from the floor above.
  moveTo(1, 0);
  EXPECT_EQ(heroFloor(), Pair(0, 0));
  moveTo(1, 1);
  moveTo(1, 0);
  expectWin();
  EXPECT_EQ(coins(), before + 20);
  EXPECT_EQ(missionProgress("FindTreasure"), 1);
}

TEST_F(GoalsTest, BonusLevelsPayForEveryGroupAndMoveNoFloor) {
  const std::tuple<const char*, const char*, int> kinds[] = {{"SeduceGirl", "SeduceGirls", 30},
                                                             {"BonusLevel", "TreasureBonus", 60}};
  for (const auto& [goal, type, coinsOfAGroup] : kinds) {
    SCOPED_TRACE(goal);
    const Floor group = floorOf({thing(type)});
    launchLevel(levelOf(goal, {{floorOf({hero(5)})}, {group, group}, {group}}));
    const int before = coins();
    // One group of the tower is still untaken, so play stays on towers 0 and 1. It shifts after
    // the second, and the tower still counts two floors because emptied ones don't sink here.
    moveTo(1, 0);
    EXPECT_EQ(towersInPlay(), Pair(0, 1));
    moveTo(1, 1);
    EXPECT_EQ(towersInPlay(), Pair(1, 2));
    EXPECT_EQ(floorCount(1), 2);
    moveTo(2, 0);
    expectWin();
    EXPECT_EQ(coins(), before + 3 * coinsOfAGroup);
  }
}

TEST_F(GoalsTest, ABeatenGiantFliesIntoTheCliff) {
  faceGiant(29);
  waitForLaunch();
  // Gravity is shared by the whole physics world and is off during the flight, so the end of the
  // level has to restore it.
  EXPECT_EQ(engine::Physics::gravity(), engine::Vec3(0));
  waitUntil([this] { return result() == "win"; }, "the impact", 3);
  EXPECT_GT(cameraX(), 40);
  EXPECT_LT(engine::Physics::gravity().y, -9);
  // The hero keeps his 30: a giant's number isn't added to his as an enemy's is.
  EXPECT_EQ(number(), 30);
  expectWin();
  EXPECT_EQ(missionProgress("KillBoss"), 1);
}

TEST_F(GoalsTest, AGiantThatHitsNothingIsBeatenAllTheSame) {
  faceGiant(29);
  waitForLaunch();
  wait(0.1);
  // Removes the box the giant would strike, so that the win has to come without an impact.
  LoadMapController::instance->draftPos->getInChildren<game::BossBoxCollision>()
      ->object()
      .destroy();
  play("settle");
  EXPECT_LT(engine::Physics::gravity().y, -9);
  expectWin();
}

TEST_F(GoalsTest, LeavingDuringTheFlightPutsTheWorldBack) {
  faceGiant(29);
  waitForLaunch();
  wait(0.3);
  // Starts the level anew in mid-flight. The long wait below gives a leftover of the old flight
  // time to report a win or advance the save.
  game::GameplayController::instance->initPlay();
  wait(0.5);
  EXPECT_LT(engine::Physics::gravity().y, -9);
  EXPECT_EQ(cameraX(), 0);
  wait(12);
  EXPECT_EQ(result(), "");
  EXPECT_EQ(save()["Level"], 6);
}

// 30 meets 30, and the tie goes to the giant.
TEST_F(GoalsTest, AnEqualGiantWins) {
  faceGiant(30);
  play("settle");
  expectLoss();
}

TEST_F(GoalsTest, AnEqualEnemyWins) {
  launchLevel(
      levelOf("KillAllEnemies", {{floorOf({hero(5), weapon("Dual", 0)})}, {floorOf({enemy(5)})}}));
  // Takes the weapon from the hero's own floor first. It adds 0, so 5 still meets 5 and the tie
  // goes to the enemy.
  moveTo(0, 0);
  moveTo(1, 0);
  expectLoss();
  EXPECT_EQ(missionProgress("KillEnemy"), 0);
}

TEST_F(GoalsTest, ATrapThatTakesEverythingKills) {
  launchLevel(levelOf(
      "KillAllEnemies",
      {{floorOf({hero(8)})}, {floorOf({trap(3).centered(), trap(100)}), floorOf({enemy(1)})}}));
  // Two moves to the same floor meet its two traps in turn: 8 - 3 = 5, then the trap of 100 stops
  // the number at 0 instead of -95.
  moveTo(1, 0);
  EXPECT_EQ(number(), 5);
  EXPECT_EQ(result(), "");
  moveTo(1, 0);
  EXPECT_EQ(number(), 0);
  expectLoss();
}

TEST_F(GoalsTest, AnEmptiedFloorTakesItsFallenWithIt) {
  launchLevel(levelOf("KillAllEnemies",
                      {{floorOf({hero(10)})},
                       {floorOf({enemy(3)}), floorOf({gain("+", 1)}), floorOf({enemy(50)})}}));
  moveTo(1, 0);
  // He leaves the floor where the beaten enemy lies, and the floor above sinks into its place.
  moveTo(1, 1);
  // Objects without an enemy script don't count, and neither do beaten enemies that have been
  // switched off along with their floor.
  const auto isLyingInView = [](engine::ObjectRef object) {
    const auto enemy = object->get<game::EnemyCharacterScript>();
    return enemy && enemy->isDead && object->isActive();
  };
  EXPECT_TRUE(
      std::ranges::none_of(LoadMapController::instance->draftPos->children(), isLyingInView));
}

}  // namespace
