/*
 * Builds random levels and checks that the game and the solver's model play them alike. A
 * Generator makes a level tower by tower, then also picks the drags from those the model allows,
 * and PlayThroughTest repeats them in the game with a comparison after each. One random engine
 * serves both purposes, so adding or removing a single draw changes the levels and drags that
 * follow it. A level need not be winnable, since only agreement is tested.
 */
#include "support/Levels.h"
#include "data/LevelLoader.h"
#include "levels/PlayThrough.h"
#include "engine/assets/JsonReader.h"

#include <algorithm>
#include <random>

namespace {

using namespace support::levels;

/// Levels that nobody designed, for the game and the model to meet on ground that neither was
/// written for. The same seed gives the same levels.
class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  Json level() {
    static const char* const goals[] = {"KillAllEnemies", "KillAllEnemies", "SaveGirl",
                                        "FindTreasure",   "KillGiantBoss",  "SeduceGirl",
                                        "BonusLevel"};
    // KillAllEnemies is listed twice and so comes up in two levels out of seven.
    goal_ = goals[pick(std::size(goals))];
    // From 2 to 5 towers, as pick(4) gives 0 to 3.
    const int towers = 2 + pick(4);
    std::vector<std::vector<Floor>> all;
    for (int t = 0; t < towers; ++t) all.push_back(tower(t, t == towers - 1));
    return levelOf(goal_, all);
  }

  // Gives 0 to count - 1. The count must be at least 1, or the upper bound would fall below the
  // lower one.
  int pick(std::size_t count) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
  }

 private:
  std::vector<Floor> tower(int t, bool isLast) {
    // The giant, of 10 to 69, has the last tower to himself on a single floor.
    if (goal_ == "KillGiantBoss" && isLast) return {floorOf({giant(10 + pick(60))})};
    std::vector<Floor> floors;
    bool hasGate = false;
    const int count = 1 + pick(isLast ? 4 : 3);
    for (int f = 0; f < count; ++f) {
      const bool isStart = t == 0 && f == 0;
      std::vector<Slot> slots = isStart ? std::vector{hero(3 + pick(10))} : std::vector<Slot>{};
      const int kind = pick(8);
      // The hero's floor gets extras only for kind 7, which can add an ad board but no enemy, trap
      // or gate.
      if (!isStart || kind == 7) things(slots, kind, isLast, hasGate);
      // One floor in six is hidden, but the hero's is excluded before the draw.
      floors.push_back(!isStart && pick(6) == 0 ? hiddenFloor(slots) : floorOf(slots));
    }
    // The partition is stable, so the hero's floor, shown and first in tower 0, stays at the
    // bottom.
    std::ranges::stable_partition(floors, [](const Floor& floor) {
      return floor.data["isShowStart"].get<bool>();  // hidden floors stand above the shown ones
    });
    return floors;
  }

  void things(std::vector<Slot>& slots, int kind, bool isLast, bool& hasGate) {
    switch (kind) {
      case 0:
      case 1:
        slots.push_back(enemy(1 + pick(30)));
        break;
      case 2:
        slots.push_back(gain(pick(2) ? "+" : "x", 1 + pick(4)));
        break;
      case 3:
        slots.push_back(trap(1 + pick(8)));
        break;
      case 4:
        // The first draw of this kind in a tower makes a gate with an enemy behind it, later ones
        // a key, so a tower has one gate at most.
        if (hasGate) {
          slots.push_back(key("GateKey"));
        } else {
          slots.insert(slots.end(), {gate(), enemy(1 + pick(20))});
          hasGate = true;
        }
        break;
      case 5:
        slots.push_back(key(pick(2) ? "GateKey" : "KeyBox"));
        break;
      case 6:
        // The captive and the treasure go only into the last tower, the girls and chests into any.
        // Otherwise this kind becomes a weapon for a video.
        if (isLast && goal_ == "SaveGirl") {
          slots.insert(slots.end(), {enemy(1 + pick(20)).centered(), thing("SaveGirl")});
        } else if (isLast && goal_ == "FindTreasure") {
          slots.push_back(thing("Treasure"));
        } else if (goal_ == "SeduceGirl" || goal_ == "BonusLevel") {
          slots.push_back(thing(goal_ == "SeduceGirl" ? "SeduceGirls" : "TreasureBonus"));
        } else {
          slots.push_back(weaponForVideo("Axe", 5));
        }
        break;
      default:
        if (pick(4) == 0) slots.push_back(thing("GadsmeBannerObject").centered());
        break;
    }
  }

  std::mt19937 random_;
  std::string goal_;
};

class RandomLevelsTest : public support::PlayThroughTest,
                         public testing::WithParamInterface<unsigned> {};

TEST_P(RandomLevelsTest, PlayAlikeInTheGameAndTheModel) {
  Generator generator(GetParam());
  // Six levels for each of the four seeds below make 24.
  for (int i = 0; i < 6; ++i) {
    const Json level = generator.level();
    const game::LevelDataScriptable data =
        game::readLevel(engine::JsonReader::fromText(level.dump(), "level"));
    std::vector<solver::Move> moves;
    for (int drag = 0; drag < 16; ++drag) {
      const solver::Snapshot now = solver::replay(data, moves).back();
      // Also keeps pick() from being called with a count of 0.
      if (now.result != solver::Result::Playing || now.moves.empty()) break;
      moves.push_back(now.moves[generator.pick(now.moves.size())]);
    }
    // Puts the level and its drags into the failure message, so a mismatch can be replayed without
    // the generator.
    SCOPED_TRACE(level.dump() + " with the drags " + solver::toJson(moves).dump());
    open(level);
    playAndCompare(moves);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomLevelsTest, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
