/*
 * Plays small hand-built levels through the running game and checks the rules of level play on
 * them. Each test launches a level made of floors and slots, drags the hero with moveTo, and reads
 * the outcome back as his number, the floors' contents, the towers in play or the result.
 * Launching again replaces the board, so a loop can try one case after another inside a single
 * test. Floors are addressed as (tower, floor), both counted from 0 with floor 0 at the bottom,
 * and the hero starts in tower 0.
 */
#include "support/LevelTest.h"
#include "level/PlayerCharacterController.h"
#include "level/Rules.h"

#include <climits>

namespace {

using namespace support::levels;
using testing::ElementsAre;
using testing::IsEmpty;

class RulesTest : public support::LevelTest {
 protected:
  /// The hero at home, and these floors under an enemy that keeps the level going.
  void face(int herosNumber, std::vector<Floor> floors, Arguments arguments = {}) {
    // Appended last, so the indices of the caller's floors stay as written. No int is greater than
    // INT_MAX, so even a hero whose number has been clamped there is not stronger than this enemy.
    floors.push_back(floorOf({enemy(INT_MAX)}));
    launchLevel(levelOf("KillAllEnemies", {{floorOf({hero(herosNumber)})}, floors}), 6, arguments);
  }

  static std::string_view weaponInHand() {
    return engine::enumName(game::rules::hero()->weaponsId);
  }

  /// Each shown floor has come to rest on its own storey, and only the highest has the roof.
  static void expectTowersWhole() {
    for (int tower = 0; tower <= game::rules::lastTower(); ++tower) {
      auto floors = game::rules::floorsOf(tower);
      // Hidden floors have no storey yet and would shift the index that the expected height is
      // worked out from.
      std::erase_if(floors, [](const auto& floor) { return !floor.floorTransform->isActive(); });
      for (std::size_t i = 0; i < floors.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "floor " << i << " of tower " << tower);
        const bool isTop = i + 1 == floors.size();
        // Storeys are 2 units apart from a ground floor at -5, so the third shown floor (i = 2)
        // rests at -1.
        EXPECT_NEAR(floors[i].floorTransform->position().y, -5.f + 2 * i, 0.001);
        EXPECT_EQ(floors[i].floorSpriteTransform->child(0)->isActive(), !isTop);
        EXPECT_EQ(floors[i].floorSpriteTransform->child(1)->isActive(), isTop);
      }
    }
  }
};

TEST_F(RulesTest, WhatEachThingDoesToTheNumber) {
  // Number before, what stands on the floor, number after. Results are clamped to the range of int
  // instead of wrapping: 2'000'000'000 doubled ends at INT_MAX. A trap subtracts, so -3 raises 7
  // to 10, and INT_MIN has to be handled without negating it as an int, which would overflow.
  const std::tuple<int, Slot, int> cases[] = {
      {7, gain("x", 3), 21},
      {7, gain("x", 0), 0},
      {7, gain("+", -9), -2},
      {7, gain("-", 3), 7},
      {7, gain("*", 3), 10},  // not a prefix, so the template's "+" stays
      {7, weapon("Katana", 4), 11},
      {7, trap(-3), 10},
      {0, enemy(-4), -4},
      {2'000'000'000, gain("x", 2), INT_MAX},
      {2'000'000'000, gain("x", INT_MIN), INT_MIN},
      {2'000'000'000, enemy(1'999'999'999), INT_MAX},
      {5, trap(INT_MIN), INT_MAX},
  };
  for (const auto& [before, slot, after] : cases) {
    SCOPED_TRACE(slot.object.dump());
    face(before, {floorOf({slot})});
    moveTo(1, 0);
    wait(0.6);
    EXPECT_EQ(number(), after);
    EXPECT_TRUE(shows(std::to_string(after)));
    EXPECT_EQ(result(), "");
    // What the hero met is used up, so he is alone on the floor.
    EXPECT_THAT(contents(1, 0), ElementsAre("PlayerCharacter"));
  }
}

TEST_F(RulesTest, AMoveTakesOnlyTheFirstEntryAndAMissTakesTheNext) {
  face(1, {floorOf({gain("+", 2), gain("x", 5).centered()})});
  moveTo(1, 0);
  EXPECT_EQ(number(), 3);
  // This drag is let go where no floor takes it. The hero stays on (1, 0) and the entry left there
  // is taken instead: 1 + 2 = 3 from the move, then 3 x 5 = 15 from the miss.
  play("press 405 780");
  play("move 270 300");
  play("release");
  play("settle");
  EXPECT_EQ(heroFloor(), Pair(1, 0));
  EXPECT_EQ(number(), 15);
}

TEST_F(RulesTest, TheLastEnemyIsFoughtUnaskedOnlyIfItIsWeaker) {
  // The gain makes 5 + 2 = 7. An enemy of 6 is then fought without another drag and the level is
  // won, while one of 7 is only equal, so the level stays open.
  for (const auto& [enemysNumber, outcome] : {std::pair(6, "win"), std::pair(7, "")}) {
    launchLevel(
        levelOf("KillAllEnemies",
                {{floorOf({hero(5)})}, {floorOf({gain("+", 2).centered(), enemy(enemysNumber)})}}));
    moveTo(1, 0);
    EXPECT_EQ(result(), outcome);
  }
}

TEST_F(RulesTest, EntriesWithNoInteractionAreWalkedPast) {
  for (const Slot& inTheWay :
       {thing("GadsmeBannerObject"), thing("SaveGirl"), thing("Treasure"), weapon("Null", 3)}) {
    SCOPED_TRACE(inTheWay.object.dump());
    launchLevel(levelOf("KillAllEnemies",
                        {{floorOf({hero(5)})}, {floorOf({inTheWay.centered(), enemy(1)})}}));
    moveTo(1, 0);
    // 5 + 1 from the enemy behind. Had the "Null" weapon counted, its 3 would show up here as 9.
    EXPECT_EQ(number(), 6);
    EXPECT_EQ(result(), "win");
  }
}

TEST_F(RulesTest, AnEnemyThatCannotBeFoughtGivesTheInputBack) {
  for (const Slot& unreachable : {enemy(1, "Null"), enemy(1).at("PosLeft")}) {
    launchLevel(levelOf("KillAllEnemies", {{floorOf({hero(5)})}, {floorOf({unreachable})}}));
    moveTo(1, 0);
    // The drag home works only if the input came back after the fight that did not happen.
    moveTo(0, 0);
    EXPECT_THAT(contents(0, 0), ElementsAre("PlayerCharacter"));
    EXPECT_THAT(contents(1, 0), ElementsAre("EnemyCharacter"));
  }
}

TEST_F(RulesTest, CreaturesFightAsStickFightersDo) {
  Slot crate = giant(3);
  crate.object["enemyCharacterId"] = "Crate_Bot";
  launchLevel(
      levelOf("KillGiantBoss",
              {{floorOf({hero(5)})}, {floorOf({enemy(1, "Inkwell")})}, {floorOf({crate})}}));
  moveTo(1, 0);
  EXPECT_EQ(number(), 6);
  EXPECT_EQ(towersInPlay(), Pair(1, 2));
  // No drag leads to this fight: with tower 1 cleared the hero, now at 6, meets the giant of 3 by
  // himself.
  waitUntil([this] { return result() == "win"; }, "the giant to fall", 30);
}

TEST_F(RulesTest, EmptiedFloorsCrossOverOneAMoveUntilHomeHasFour) {
  face(1,
       {floorOf({}), floorOf({thing("GadsmeVideoObject").centered()}), floorOf({}), floorOf({})});
  moveTo(1, 3);
  // He was dropped on floor 3 and stands on 2, because an emptied floor below him has left for
  // home.
  EXPECT_EQ(heroFloor(), Pair(1, 2));
  expectTowersWhole();
  moveTo(0, 1);
  EXPECT_EQ(heroFloor(), Pair(0, 2));
  moveTo(0, 2);
  moveTo(0, 3);
  EXPECT_EQ(floorCount(0), 4);
  // There are six floors in all, so four at home leave two here: the enemy's and one that stays
  // although it is empty.
  EXPECT_EQ(floorCount(1), 2);
  EXPECT_THAT(contents(1, 0), IsEmpty());
  expectTowersWhole();
}

TEST_F(RulesTest, AnEmptyTopFloorHandsDownTheRoofAndAHiddenFloorComesUpFurnished) {
  launchLevel(
      levelOf("KillAllEnemies", {{floorOf({hero(1)}), hiddenFloor({enemy(0)}), hiddenFloor({})},
                                 {floorOf({enemy(9)}), floorOf({}), hiddenFloor({trap(1)})}}));
  moveTo(0, 0);
  // The hidden floor of enemy(0) has come up beneath the hero and moved him from floor 0 to 1. In
  // tower 1 the trap's floor now stands where the empty one was.
  EXPECT_EQ(level()["towers"], Json::parse(R"([[["EnemyCharacter"], ["PlayerCharacter"], []],
                                               [["EnemyCharacter"], ["ObstacleObject"]]])"));
  expectTowersWhole();
  moveTo(0, 0);
  EXPECT_THAT(contents(0, 0), ElementsAre("PlayerCharacter"));
}

TEST_F(RulesTest, AKeyOpensOnlyTheHighestGateOfItsTower) {
  face(1, {floorOf({gate(), gain("+", 1)}), floorOf({gate(), gain("+", 10)}),
           floorOf({key("GateKey")})});
  moveTo(1, 2);
  moveTo(1, 0);
  // The lower gate stays shut although the hero has a key, so the drop is refused and he remains
  // where he found it.
  EXPECT_EQ(heroFloor(), Pair(1, 2));
  moveTo(1, 1);
  EXPECT_EQ(number(), 11);
  // The gain has been spent on 1 + 10 = 11, so the BuffItem still listed is the opened gate.
  EXPECT_THAT(contents(1, 1), ElementsAre("BuffItem", "PlayerCharacter"));
}

TEST_F(RulesTest, TheGiantWaitsForTheLastTowerToShrinkAndForAWeakHeroToFinishHisFloor) {
  launchLevel(levelOf("KillGiantBoss",
                      {{floorOf({hero(5)})},
                       {floorOf({enemy(1)}), floorOf({gain("+", 1).centered(), gain("+", 1)})},
                       {floorOf({giant(50)})}}));
  moveTo(1, 0);
  EXPECT_EQ(towersInPlay(), Pair(0, 1));
  moveTo(1, 1);
  EXPECT_EQ(towersInPlay(), Pair(1, 2));
  EXPECT_EQ(result(), "");
  // The second gain makes only 8 against the giant's 50. Until it was taken the result had to stay
  // open, even though the last two towers were already in play.
  moveTo(1, 0);
  EXPECT_EQ(result(), "lose");
}

TEST_F(RulesTest, AWeaponOnOfferIsHandedOverOnlyForAWholeVideo) {
  const std::vector<Floor> offer{floorOf({weaponForVideo("Hammer", 4)})};
  face(3, offer);
  moveTo(1, 0);
  watchAd();
  wait(2);
  EXPECT_EQ(number(), 7);
  EXPECT_EQ(weaponInHand(), "Hammer");
  EXPECT_EQ(level()["input"], true);

  // Without a whole video the number and the weapon stay as they were, yet the offer is gone from
  // the floor afterwards.
  for (const char* mode : {"nofill", "showfail"}) {
    SCOPED_TRACE(mode);
    face(3, offer, {"--ads", mode});
    moveTo(1, 0);
    EXPECT_EQ(number(), 3);
    EXPECT_EQ(weaponInHand(), "Null");
    EXPECT_THAT(contents(1, 0), ElementsAre("PlayerCharacter"));
  }
}

}  // namespace
