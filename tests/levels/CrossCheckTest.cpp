/*
 * Holds the game against the solver's model on small levels, each built to bring certain rules
 * together. For each level the solver's own orders of drags are gathered, and every possible first
 * drag is added with random ones after it. Orders that merely begin another order are dropped, and
 * the rest are played from a fresh launch with a comparison after each drag. The hint tests at the
 * end do the same with fixed drags at the second and third campaign places.
 */
#include "support/Levels.h"
#include "data/LevelLoader.h"
#include "levels/PlayThrough.h"
#include "engine/assets/JsonReader.h"

#include <algorithm>
#include <random>

namespace {

using namespace support::levels;

Slot adBoard() { return thing("GadsmeBannerObject"); }

// Takes the slot by value, so the caller's own slot keeps its sign. It is used to give weapons a
// sign, which weapon() has no argument for.
Slot withSign(Slot slot, const char* sign) {
  slot.object["prefixChar"] = sign;
  return slot;
}

struct Case {
  // Becomes part of the test's name, so it must be unique in the list and made of ASCII letters,
  // digits and underscores only.
  const char* name;
  Json level;

  // GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
  // the struct.
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

// Small levels that between them use every rule of level play. Each is played through the game
// in several orders of drags, and the board is held against the solver's model after every one.
const std::vector<Case>& cases() {
  // Many numbers sit right at a boundary. In the first level 5 + 4, then x 3, gives 27 and beats
  // the enemy of 20, while 5 x 3, then + 4, gives 19 and does not. In the second, a trap of 3
  // takes the hero from 8 to 5, level with the enemy of 5. With strange signs, 2'000'000'000 is
  // below the enemy's 2'147'483'000, but doubling clamps it to INT_MAX, just 647 above. Keep such
  // margins when changing a number.
  static const std::vector<Case> all = {
      {"AddBeforeYouMultiply",
       levelOf("KillAllEnemies",
               {{floorOf({hero(5)}), floorOf({gain("x", 3)})},
                {floorOf({gain("+", 4)}), floorOf({enemy(20)}), floorOf({enemy(5)})}})},
      {"TrapsAndEqualNumbers",
       levelOf("KillAllEnemies", {{floorOf({hero(8)})},
                                  {floorOf({trap(3)}), floorOf({enemy(5)}), floorOf({trap(13)}),
                                   floorOf({enemy(8)})}})},
      {"GateAndKey",
       levelOf("KillAllEnemies", {{floorOf({hero(6)})},
                                  {floorOf({gate(), enemy(4)}), floorOf({key("GateKey")}),
                                   floorOf({enemy(2), key("KeyBox").at("PosLastRight")})}})},
      {"ThreeTowersAndTransfers",
       levelOf("KillAllEnemies",
               {{floorOf({hero(10)}), hiddenFloor({gain("+", 7)})},
                {floorOf({enemy(3)}), floorOf({}), floorOf({enemy(12)})},
                {floorOf({enemy(30)}), floorOf({adBoard()}), hiddenFloor({enemy(1)})}})},
      {"CaptiveBehindAGuard",
       levelOf("SaveGirl", {{floorOf({hero(5)})},
                            {floorOf({enemy(4).centered(), thing("SaveGirl")}),
                             floorOf({weaponForVideo("Axe", 50)}), floorOf({gain("+", 2)})}})},
      {"TreasureBehindAGate",
       levelOf("FindTreasure", {{floorOf({hero(5)})},
                                {floorOf({gate(), thing("Treasure")}), floorOf({key("GateKey")}),
                                 floorOf({enemy(6)})}})},
      {"GiantAfterAShrinkingTower",
       levelOf("KillGiantBoss",
               {{floorOf({hero(10)})},
                {floorOf({enemy(4)}), floorOf({gain("x", 2)}), floorOf({enemy(9)})},
                {floorOf({giant(40)})}})},
      {"GirlsOverThreeTowers",
       levelOf("SeduceGirl", {{floorOf({hero(1)})},
                              {floorOf({thing("SeduceGirls")}), floorOf({enemy(9)})},
                              {floorOf({thing("SeduceGirls")})}})},
      {"Chests", levelOf("BonusLevel",
                         {{floorOf({hero(1)})},
                          {floorOf({thing("TreasureBonus")}), floorOf({thing("TreasureBonus")})}})},
      {"StrangeSignsAndNumbers",
       levelOf("KillAllEnemies", {{floorOf({hero(2'000'000'000)}), floorOf({gain("", 5)})},
                                  {floorOf({gain("x", 2)}), floorOf({gain("-", 9)}),
                                   floorOf({trap(-3)}), floorOf({enemy(2'147'483'000)})}})},
      {"EnemyLeftInTowerZero",
       levelOf("KillAllEnemies", {{floorOf({hero(10)}), floorOf({enemy(1)})},
                                  {floorOf({enemy(2)})},
                                  {floorOf({enemy(3)})}})},
      {"PlayedForAVideo",
       [] {
         // Winnable without the Axe, whose video is not to be had: 4 beats 3 and becomes 7, which
         // beats 6.
         Json level = levelOf("KillAllEnemies", {{floorOf({hero(4)})},
                                                 {floorOf({weaponForVideo("Axe", 9)}),
                                                  floorOf({enemy(3)}), floorOf({enemy(6)})}});
         // Makes PlayThroughTest::open go through the panel that asks for a video before the level
         // starts.
         level["isShowPopupAds"] = true;
         return level;
       }()},
      {"LastEnemyAtTheHerosAnchor",
       levelOf("KillAllEnemies",
               {{floorOf({hero(10)})}, {floorOf({enemy(3).at("PosLeft")}), floorOf({enemy(1)})}})},
      {"EnemyOfNoKind",
       levelOf("KillAllEnemies",
               {{floorOf({hero(10)})}, {floorOf({enemy(3, "Null")}), floorOf({enemy(1)})}})},
      {"GateOffItsAnchor",
       levelOf("KillAllEnemies",
               {{floorOf({hero(10)})},
                {floorOf({key("GateObject"), enemy(3).at("PosLastRight")}), floorOf({enemy(1)})}})},
      {"TwoGatesOneKey",
       levelOf("KillAllEnemies", {{floorOf({hero(10)})},
                                  {floorOf({gate(), enemy(3)}), floorOf({key("GateKey")}),
                                   floorOf({gate(), enemy(2)})}})},
      {"HiddenFloorsAboveTheFarTop",
       levelOf("KillAllEnemies",
               {{floorOf({hero(10)})},
                {floorOf({enemy(3)}), floorOf({}), hiddenFloor({enemy(1)}), hiddenFloor({})}})},
      {"HiddenFloorsComeUpFromBelow",
       levelOf("KillAllEnemies",
               {{floorOf({hero(10)}), hiddenFloor({gain("+", 1)}), hiddenFloor({gain("x", 2)})},
                {floorOf({}), floorOf({enemy(3)}), floorOf({}), floorOf({enemy(20)})}})},
      {"CaptiveInAMiddleTower",
       levelOf("SaveGirl", {{floorOf({hero(10)})},
                            {floorOf({enemy(3).centered(), thing("SaveGirl")})},
                            {floorOf({enemy(1)})}})},
      {"WeaponsWithEverySign",
       levelOf("KillAllEnemies",
               {{floorOf({hero(3)}), floorOf({weapon("Axe", 3)})},
                {floorOf({withSign(weapon("Katana", 4), "x")}),
                 floorOf({withSign(weapon("Mace", 4), "-")}), floorOf({enemy(30)})}})},
      {"AdBoards",
       levelOf("KillAllEnemies", {{floorOf({hero(10)})},
                                  {floorOf({adBoard().centered()}), floorOf({enemy(3)}),
                                   floorOf({adBoard(), enemy(2).at("PosLastRight")})}})},
      {"GirlsBesideAStrongEnemy",
       levelOf("SeduceGirl",
               {{floorOf({hero(10)})}, {floorOf({thing("SeduceGirls")}), floorOf({enemy(30)})}})},
      {"NumbersBelowZero",
       levelOf("KillAllEnemies", {{floorOf({hero(-5)})},
                                  {floorOf({enemy(-10)}), floorOf({gain("x", 0)}),
                                   floorOf({trap(0)}), floorOf({enemy(-30)})}})},
      {"PickUpBeforeTheLastEnemy",
       levelOf("KillAllEnemies",
               {{floorOf({hero(10)})},
                {floorOf({gain("+", 1).centered(), enemy(3)}), floorOf({enemy(1)})}})},
      {"GiantMetAlone",
       levelOf("KillGiantBoss",
               {{floorOf({hero(10)}), floorOf({gate(), gain("+", 1)})}, {floorOf({giant(40)})}})},
      {"TallTowers", levelOf("KillAllEnemies",
                             {{floorOf({hero(100)})},
                              {floorOf({enemy(1)}), floorOf({}), floorOf({}), floorOf({enemy(2)})},
                              {floorOf({enemy(1)}), floorOf({}), floorOf({}), floorOf({}),
                               floorOf({enemy(5)})}})},
  };
  return all;
}

// One test for each Case. The drags are chosen on the model alone, before the game is launched, so
// the game has no say in which order is tried.
class CrossCheckTest : public support::PlayThroughTest, public testing::WithParamInterface<Case> {
 protected:
  /// Careless drags after these, the same on every run.
  std::vector<solver::Move> carelessAfter(std::vector<solver::Move> moves, unsigned seed) const {
    // A seed gives the same mt19937 sequence everywhere, but uniform_int_distribution may map it
    // differently in another standard library, so the drags repeat exactly only with the same one.
    std::mt19937 random(seed);
    for (;;) {
      // The whole list is replayed each time, because the drags possible next are known only from
      // the snapshot after the last one. The first snapshot is the opening board, so back() exists
      // even for an empty list.
      const solver::Snapshot now = solver::replay(data(), moves).back();
      // The check for no moves must come before the distribution below, where size() - 1 would
      // wrap around to a huge bound. The length check ends an undecided level: a list of 12 still
      // gets one more drag, so a list that starts with one drag stops at 13.
      if (now.result != solver::Result::Playing || now.moves.empty() || moves.size() > 12) break;
      std::uniform_int_distribution<std::size_t> pick(0, now.moves.size() - 1);
      moves.push_back(now.moves[pick(random)]);
    }
    return moves;
  }

  // Goes through the same JSON text and reader as PlayThroughTest::open, so the solver plans on
  // the data that the game is later compared with.
  game::LevelDataScriptable data() const {
    return game::readLevel(engine::JsonReader::fromText(GetParam().level.dump(), "level"));
  }
};

TEST_P(CrossCheckTest, GameAndModelAgreeMoveByMove) {
  const solver::Report report = solver::solve(data());
  std::vector<std::vector<solver::Move>> orders{report.solution, report.habitMoves,
                                                report.strandingMoves};
  // Every first drag, each followed by careless ones.
  unsigned seed = 0;
  // Replaying no drags leaves just the opening board, whose moves are all the possible first
  // drags.
  const solver::Snapshot start = solver::replay(data(), {}).front();
  for (const solver::Move first : start.moves) {
    // Raising the seed each time gives every first drag its own random sequence.
    orders.push_back(carelessAfter({first}, ++seed));
  }
  // An order that another one begins with is played as part of that one.
  const auto isCovered = [&](std::size_t i) {
    for (std::size_t j = 0; j < orders.size(); ++j) {
      // Of two equal orders the later counts as covered by the earlier. Without the j < i test
      // they would cover each other and neither would be played. With {a}, {a, b}, {a, b} only the
      // second is left. This test also has to come before std::equal, which reads as many elements
      // from orders[j] as orders[i] has.
      const bool longer = orders[j].size() > orders[i].size() || (orders[j] == orders[i] && j < i);
      if (j != i && longer && std::equal(orders[i].begin(), orders[i].end(), orders[j].begin())) {
        return true;
      }
    }
    return false;
  };
  for (std::size_t i = 0; i < orders.size(); ++i) {
    const std::vector<solver::Move>& moves = orders[i];
    // An order may be empty, for instance when the solver has nothing of that kind to report.
    // Nothing is lost by skipping it, as open() compares the opening board for each order that is
    // played.
    if (moves.empty() || isCovered(i)) continue;
    SCOPED_TRACE("drags " + solver::toJson(moves).dump());
    // The drags of the previous order have changed the board, so each order needs its own launch.
    open(GetParam().level);
    playAndCompare(moves);
    // A failed ASSERT inside open() or playAndCompare() only returns from that function, so the
    // loop has to stop itself. Later orders would mostly repeat the same mismatch.
    if (HasFailure()) return;
  }
}

// Names each test after its case instead of its index, so a case can be picked with a filter and
// keeps its name when others are added before it.
INSTANTIATE_TEST_SUITE_P(Rules, CrossCheckTest, testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using HintTest = support::PlayThroughTest;

// On the second and third levels the hand points at a floor for every player, and a drop anywhere
// else misses, in the game as in the model.
TEST_F(HintTest, DropsAgainstTheHandMiss) {
  using solver::Placement;
  const Json second = levelOf("KillAllEnemies", {{floorOf({hero(8)}), floorOf({gain("+", 2)})},
                                                 {floorOf({enemy(5)}), floorOf({enemy(9)})}});
  // The launch index counts from 0 and the placement from 1, so 1 and 2 mean the same level. Both
  // must be given: the first places the game, the second tells the model which hint applies.
  open(second, 1, {Placement::List::Campaign, 2});
  // The first drop aims at the enemy of 9, who would beat a hero of 8 and end the level as lost.
  // The win below is therefore possible only if that drop misses.
  playAndCompare({{1, 1}, {0, 1}, {1, 0}, {0, 1}, {1, 0}});
  EXPECT_EQ(modelResult(), solver::Result::Won);

  const Json third =
      levelOf("KillAllEnemies", {{floorOf({weapon("Sword", 10)}), floorOf({hero(8)})},
                                 {floorOf({enemy(5)}), floorOf({enemy(9)})}});
  // The hero starts on the upper home floor here, above the Sword, so his own floor is (0, 1) and
  // not (0, 0).
  open(third, 2, {Placement::List::Campaign, 3});
  playAndCompare({{1, 0}, {1, 1}, {0, 0}, {1, 0}});
  EXPECT_EQ(modelResult(), solver::Result::Won);
}

}  // namespace
