/*
 * Tests an authored level against the rules a shipped level must keep and returns one sentence for
 * each breach, so an empty list means that none was found. The structural checks read the authored
 * towers, floors and slots directly and do not stop at the first breach. The hint checks, made
 * only for campaign levels, also play drags on the model board and may build a whole `Graph` to
 * see whether a win remains. The board must therefore describe the same level as the authored
 * data. All checks append to one shared list, which is handed over at the end.
 */
#include "solver/ShippedRules.h"

#include "solver/Search.h"

#include <fmt/format.h>

#include <algorithm>

namespace solver {
namespace {

using game::FloorData;
using game::FloorPosData;
using game::LevelDataScriptable;
using game::TowerData;
using game::StaticKeyEnum::BuffItemId;
using game::StaticKeyEnum::FloorPosType;
using game::StaticKeyEnum::ObjectType;
using Goal = game::StaticKeyEnum::TypeLevelTargetWin;

bool is(const FloorPosData& slot, ObjectType type) { return slot.posDataObject.objectType == type; }

// The type is tested first because the item id has a meaning only for a `BuffItem`.
bool isItem(const FloorPosData& slot, BuffItemId item) {
  return is(slot, ObjectType::BuffItem) && slot.posDataObject.buffItemId == item;
}

bool isEnemy(const FloorPosData& slot) {
  return is(slot, ObjectType::EnemyCharacter) || is(slot, ObjectType::GIANT_BOSS);
}

bool isBonusGroup(const FloorPosData& slot) {
  return is(slot, ObjectType::SeduceGirls) || is(slot, ObjectType::TreasureBonus);
}

// Leaves out the key, gate and key box, so the test of the label's sign in `check` does not apply
// to them.
bool isPickUp(const FloorPosData& slot) {
  return is(slot, ObjectType::WeaponsItem) || is(slot, ObjectType::WeaponsItemReward) ||
         (is(slot, ObjectType::BuffItem) && !isItem(slot, BuffItemId::GateKey) &&
          !isItem(slot, BuffItemId::GateObject) && !isItem(slot, BuffItemId::KeyBox));
}

template <class Test>
bool towerHolds(const TowerData& tower, Test test) {
  return std::ranges::any_of(tower.floorDatas, [&](const FloorData& floor) {
    return std::ranges::any_of(floor.floorPosDatas, test);
  });
}

std::string name(const FloorPosData& slot) {
  return std::string(engine::enumName(slot.posDataObject.objectType));
}

std::string floorName(std::size_t t, std::size_t f) { return fmt::format("({}, {})", t, f); }

class Checker {
 public:
  Checker(const LevelDataScriptable& level, const Placement& placement, const model::Board& board)
      : level_(level), placement_(placement), board_(board) {}

  // Moves the list out, so a checker is meant to run once.
  std::vector<std::string> run() {
    reach();
    heights();
    perSlot();
    gates();
    if (placement_.list == Placement::List::Challenge && level_.isShowPopupAds) {
      broken("a challenge opens the ad-play panel, whose skip moves the campaign on");
    }
    if (placement_.list == Placement::List::Campaign) hints();
    return std::move(broken_);
  }

 private:
  void broken(std::string text) { broken_.push_back(std::move(text)); }
  // Needs at least one tower, because the subtraction is unsigned.
  std::size_t lastTower() const { return level_.towerDatas.size() - 1; }

  /// Only the towers in play are on screen, so the pair may only move on while the hero is in the
  /// far tower.
  void reach() {
    const auto& towers = level_.towerDatas;
    // With one or two towers there is no middle tower and the pair has nowhere to move on to.
    if (towers.size() < 3) return;
    if (towerHolds(towers[0],
                   [](const FloorPosData& s) { return isEnemy(s) || isBonusGroup(s); })) {
      broken("tower 0 holds an enemy or a bonus group, though there are three towers or more");
    }
    // Covers the towers strictly between the first and the last: with four towers, 1 and 2.
    for (std::size_t t = 1; t < lastTower(); ++t) {
      if (!towerHolds(towers[t],
                      [](const FloorPosData& s) { return isEnemy(s) || isBonusGroup(s); })) {
        broken(fmt::format("middle tower {} holds no enemy and no bonus group", t));
      }
    }
  }

  void heights() {
    for (std::size_t t = 0; t < lastTower(); ++t) {
      if (level_.towerDatas[t].floorDatas.size() >= 5) {
        broken(fmt::format("tower {} has five floors, and only the last tower may", t));
      }
    }
  }

  void perSlot() {
    const auto& towers = level_.towerDatas;
    for (std::size_t t = 0; t < towers.size(); ++t) {
      const auto& floors = towers[t].floorDatas;
      for (std::size_t f = 0; f < floors.size(); ++f) {
        const auto& slots = floors[f].floorPosDatas;
        for (std::size_t i = 0; i < slots.size(); ++i) check(t, f, slots, i);
      }
    }
  }

  // Only the hero's slot returns early, so one object can break several rules and be reported for
  // each.
  void check(std::size_t t, std::size_t f, const std::vector<FloorPosData>& slots, std::size_t i) {
    const FloorPosData& slot = slots[i];
    const std::string where = floorName(t, f);
    if (is(slot, ObjectType::PlayerCharacter)) return;
    if (!model::isBuilt(slot.posDataObject)) {
      broken(
          fmt::format("the {} on {} names no kind, so nothing is built there", name(slot), where));
    }
    if (slot.posType == FloorPosType::PosLeft) {
      broken(fmt::format("the {} on {} stands where the hero lands", name(slot), where));
    }
    if (isPickUp(slot) && slot.posDataObject.prefixChar != "+" &&
        slot.posDataObject.prefixChar != "x") {
      broken(fmt::format("the {} on {} carries neither \"+\" nor \"x\"", name(slot), where));
    }
    if (is(slot, ObjectType::SaveGirl) || is(slot, ObjectType::Treasure)) {
      if (t != lastTower())
        broken(fmt::format("the {} on {} is not in the last tower", name(slot), where));
      // Looks only at later slots: a girl listed before an enemy is reported, while an enemy
      // listed before her passes. For the last slot the range is empty.
      if (std::any_of(slots.begin() + static_cast<std::ptrdiff_t>(i) + 1, slots.end(), isEnemy)) {
        broken(fmt::format("the {} on {} is listed before a guard", name(slot), where));
      }
    }
    if (is(slot, ObjectType::GIANT_BOSS)) {
      const auto& last = level_.towerDatas[lastTower()].floorDatas;
      // The floor count is tested before `last[0]` is read, so a tower without floors is reported
      // and never indexed.
      if (t != lastTower() || last.size() != 1 || last[0].floorPosDatas.size() != 1) {
        broken(fmt::format("the giant boss on {} is not alone on the only floor of the last tower",
                           where));
      }
    }
  }

  // Each gate is checked on its own, and a second gate in a tower is a breach even if both have
  // keys. A tower without gates passes.
  void gates() {
    const auto& towers = level_.towerDatas;
    for (std::size_t t = 0; t < towers.size(); ++t) {
      int count = 0;
      for (std::size_t f = 0; f < towers[t].floorDatas.size(); ++f) {
        for (const FloorPosData& slot : towers[t].floorDatas[f].floorPosDatas) {
          if (!isItem(slot, BuffItemId::GateObject)) continue;
          ++count;
          if (slot.posType != FloorPosType::PosCenter) {
            broken(fmt::format("the gate on {} is not at PosCenter", floorName(t, f)));
          }
          if (!keyElsewhere(towers[t], f)) {
            broken(fmt::format("the gate on {} has no key on another floor of its tower",
                               floorName(t, f)));
          }
        }
      }
      if (count > 1) broken(fmt::format("tower {} has {} gates", t, count));
    }
  }

  // A key on the gate's own floor does not count, and neither does a key box.
  static bool keyElsewhere(const TowerData& tower, std::size_t gateFloor) {
    for (std::size_t f = 0; f < tower.floorDatas.size(); ++f) {
      if (f == gateFloor) continue;
      for (const FloorPosData& slot : tower.floorDatas[f].floorPosDatas) {
        if (isItem(slot, BuffItemId::GateKey)) return true;
      }
    }
    return false;
  }

  /// Whether these drags, from the start, leave a level that is won or can still be won.
  bool staysWinnable(const std::vector<Move>& moves, Result& result) const {
    // Plays the drags first and stores the result in `result` before any search. A level already
    // won or ended answers at once; only one still in play pays for the graph.
    model::Position p = board_.start;
    for (const Move m : moves) p = board_.play(p, m);
    result = p.result;
    if (p.result == Result::Won) return true;
    if (p.result != Result::Playing) return false;
    // Uses the default limits, so false can also mean that the search stopped before it found a
    // win.
    return Graph(board_, p, {}).canWin();
  }

  void hints() {
    const auto& towers = level_.towerDatas;
    const Move hero = board_.hero(board_.start);
    switch (placement_.number) {
      case 1: {
        // The hand points at (1, 0) and then at (1, 1), and the hero must win both fights.
        model::Position p = board_.start;
        for (const Move hint : {Move{1, 0}, Move{1, 1}}) {
          // The bounds are tested here because `firstToResolve` is called only for a floor that
          // exists.
          const bool shown = p.result == Result::Playing &&
                             hint.tower < static_cast<int>(p.towers.size()) &&
                             hint.floor < static_cast<int>(p.towers[hint.tower].size());
          const std::optional<model::Entry> first =
              shown ? board_.firstToResolve(p, hint) : std::nullopt;
          // An equal value is not beatable: a hero at 10 passes against 9 but not against 10. The
          // second fight is compared with the number he has after the first.
          if (!first || board_.thing(*first).type != ObjectType::EnemyCharacter ||
              board_.thing(*first).value >= p.number) {
            broken(fmt::format("level 1 has no beatable enemy first on ({}, {}) for the hint",
                               hint.tower, hint.floor));
            // Without this fight the later drags mean nothing, so the search for a win is skipped
            // too.
            return;
          }
          p = board_.play(p, hint);
        }
        Result result;
        if (!staysWinnable({{1, 0}, {1, 1}}, result)) {
          broken("level 1 cannot be won after the hints' two fights");
        }
        break;
      }
      case 2: {
        // The start and the drag are judged separately, so both can be reported. The drag goes to
        // the floor that `Board::hintedFloor` gives for level 2.
        if (hero != Move{0, 0}) broken("level 2 does not start the hero on (0, 0)");
        Result result;
        if (!staysWinnable({{1, 0}}, result)) {
          broken("on level 2 the hint's drag onto (1, 0) loses the level");
        }
        break;
      }
      case 3: {
        const auto& floor = towers[0].floorDatas[0].floorPosDatas;
        // The weapon must be entry 0 of the authored list; one further down, or a
        // `WeaponsItemReward`, does not satisfy the rule.
        if (floor.empty() || !is(floor[0], ObjectType::WeaponsItem)) {
          broken("level 3 has no weapon as the first entry of (0, 0)");
        }
        break;
      }
      default:
        break;
    }
  }

  const LevelDataScriptable& level_;
  const Placement& placement_;
  const model::Board& board_;
  std::vector<std::string> broken_;
};

}  // namespace

// The checker keeps references to all three arguments, which is enough because it lives only for
// this call.
std::vector<std::string> brokenRules(const LevelDataScriptable& level, const Placement& placement,
                                     const model::Board& board) {
  return Checker(level, placement, board).run();
}

}  // namespace solver
