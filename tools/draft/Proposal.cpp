/*
 * Builds one random level by playing it through in an intended order while it is being made.
 * `propose` runs a `Drafter` once: it draws the hero's number, then for each tower picks the kinds
 * of things, orders them and values them by `number_`, the hero's running total. That total is
 * carried from one tower into the next, so the towers have to be made from first to last. The
 * hidden floor and the giant are added at the end, when the numbers they depend on are known.
 * `slotsOf` and `objectOf` turn the numbered things into level data.
 */
#include "draft/Proposal.h"

#include <algorithm>
#include <optional>

namespace draft {
namespace {

using namespace game::StaticKeyEnum;
using game::FloorData;
using game::FloorPosData;
using game::LevelDataScriptable;
using game::PosDataObject;
using game::TowerData;

// Trap and Reward stay outside the intended order: they get a value but do not move `number_`. A
// Prize waits in `prizeFloor_` until the other things of its tower have their numbers.
enum class Kind { Enemy, Plus, Times, Trap, GateKey, KeyBox, Reward, Prize, Group };

/// One floor's worth of the level, before it has numbers. `behind` stands at the same floor and
/// is reached by a second move there.
struct Thing {
  Kind kind = Kind::Enemy;
  // The gate takes the centre slot, so a gated thing has no room for `behind`.
  bool isGated = false;
  bool isGuarded = false;  ///< A prize with a guard in front of it.
  // For a guarded Prize this is the guard's number. Keys, boxes and groups leave it at 0.
  int value = 0;
  std::optional<Kind> behind;
  int behindValue = 0;
};

/// Numbers that are easy to add in the head: small ones as they are, larger ones in fives, tens
/// and fifties.
int stepOf(int number) { return number > 400 ? 50 : number > 100 ? 10 : number > 20 ? 5 : 1; }
/// So that a number below the hero's stays below it.
int roundDown(int number) { return std::max(1, number - number % stepOf(number)); }
/// So that a number the hero cannot beat stays out of his reach.
int roundUp(int number) {
  // 137 has a step of 10 and becomes 140. The outer remainder leaves 140 as it is instead of
  // adding a full step.
  return number + (stepOf(number) - number % stepOf(number)) % stepOf(number);
}

// Good for one draft only: its counters and flags cover the whole level and nothing resets them.
class Drafter {
  using Goal = TypeLevelTargetWin;

 public:
  Drafter(const Brief& brief, engine::RandomStream& dice) : brief_(brief), dice_(dice) {}

  LevelDataScriptable draft() {
    LevelDataScriptable level{.typeLevelTargetWin = goal(),
                              .isShowPopupAds = brief_.isShowPopupAds,
                              .towerType = brief_.towerType};
    const int towers = towerCount();
    // Strip 4 starts the hero at 3 to 10, as the upper end of a range is not drawn.
    number_ = dice_.range(3, 7 + brief_.strip);
    if (isBonus()) number_ = dice_.range(1, 10);
    const int heroNumber = number_;
    level.towerDatas.push_back(firstTower(towers, heroNumber));
    // Tower 0 is the hero's own. Each call starts from the total that the one before left in
    // `number_`.
    for (int t = 1; t < towers; ++t) {
      level.towerDatas.push_back(towerOf(t == towers - 1, t == towers - 2, towers));
    }
    // Its value was set while a later tower was being numbered, so it could not be added along
    // with the first tower.
    if (hidden_) level.towerDatas.front().floorDatas.push_back(*hidden_);
    // Last of all, since the giant is measured against the final `number_`.
    if (brief_.idea == Idea::giant) level.towerDatas.back().floorDatas.push_back(giantFloor());
    return level;
  }

 private:
  Goal goal() const {
    switch (brief_.idea) {
      case Idea::rescue:
        return Goal::SaveGirl;
      case Idea::treasure:
        return Goal::FindTreasure;
      case Idea::giant:
        return Goal::KillGiantBoss;
      case Idea::girls:
        return Goal::SeduceGirl;
      case Idea::chests:
        return Goal::BonusLevel;
      // The other ideas change what stands in the towers, not how the level is won.
      default:
        return Goal::KillAllEnemies;
    }
  }
  bool isBonus() const { return brief_.idea == Idea::girls || brief_.idea == Idea::chests; }
  bool has(Extra extra) const { return brief_.extras.contains(extra); }
  bool wants(Idea idea, Extra extra) const { return brief_.idea == idea || has(extra); }
  // Draws 0 to 99, so 100 percent holds every time; `planAndNumber` relies on that for gates.
  bool chance(int percent) { return dice_.range(0, 100) < percent; }

  int towerCount() {
    // Taken as given, without the limits below.
    if (brief_.towers > 0) return brief_.towers;
    const int least = brief_.idea == Idea::giant || brief_.strip >= 6 ? 3 : 2;
    // Strip 4 gives 2 or 3 towers, strip 8 gives 3 or 4. An early giant would get only 2 from the
    // strip; clamping to `least` lifts that to 3 and keeps the range from being empty.
    const int most = std::clamp(2 + brief_.strip / 4, least, 6);
    return dice_.range(least, most + 1);
  }

  TowerData firstTower(int towers, int heroNumber) {
    TowerData tower;
    tower.floorDatas.push_back(shown({slot(FloorPosType::PosLeft, heroObject(heroNumber))}));
    // Where the hero may wait for the giant's tower to come into reach, nothing else may stand:
    // he would be left behind, off screen, with something still to take.
    const bool isGiant = brief_.idea == Idea::giant;
    if (has(Extra::adboard) && !isGiant) {
      const ObjectType board =
          chance(50) ? ObjectType::GadsmeBannerObject : ObjectType::GadsmeVideoObject;
      tower.floorDatas.push_back(shown({slot(FloorPosType::PosCenter, {.objectType = board})}));
    }
    // With two towers the near one may hold something to take first.
    if (towers == 2 && !isBonus() && chance(40)) {
      Thing thing{.kind = chance(50) ? Kind::Plus : Kind::Times};
      // Raises `number_` before the second tower is made, so the numbers there count on this
      // having been taken first.
      valueAlongTheWay(thing);
      tower.floorDatas.push_back(shown(slotsOf(thing)));
    }
    // Only the kind is chosen here; `revealHidden` sets the value when the intended order gets
    // there.
    if (wants(Idea::hidden, Extra::hidden) && !isBonus() && !isGiant) {
      // Comes up under the hero at the first floor that moves across.
      hiddenThing_ = Thing{.kind = chance(60) ? Kind::Plus : Kind::Times};
    }
    return tower;
  }

  TowerData towerOf(bool isLast, bool isBeforeLast, int towers) {
    TowerData tower;
    if (isLast && brief_.idea == Idea::giant) return tower;  // filled in at the end
    const bool isBossApproach = isBeforeLast && brief_.idea == Idea::giant;
    // The rules let the last tower have five, but on a phone of 9 by 16 the fifth runs under the
    // counters at the top of the screen.
    const int most = 4;
    int floors = dice_.range(2, most + 1);
    if (isBossApproach) floors = dice_.range(2, 4);
    // The only tower besides the hero's own, so it has 3 floors or more.
    if (towers == 2) floors = std::max(floors, 3);
    std::vector<Thing> things = thingsFor(floors, isLast, isBossApproach);
    const int arriving = number_;
    planAndNumber(things);
    // Traps and rewards are sized by the number the hero arrives with, not by the total after the
    // tower. Arriving at 20, a trap is drawn from 10 to 31 and a reward from 5 to 11, then rounded
    // down.
    for (Thing& thing : things) {
      if (thing.kind == Kind::Trap) {
        thing.value = roundDown(dice_.range(std::max(1, arriving / 2), arriving * 3 / 2 + 2));
      } else if (thing.kind == Kind::Reward) {
        thing.value = roundDown(dice_.range(std::max(1, arriving / 4), arriving / 2 + 2));
      }
    }
    if (isLast && prizeFloor_) {
      // The guard is numbered after the rest of the tower, just below the total that all of it
      // leads to, so a hero who skipped something may be too small for it.
      if (prizeFloor_->isGuarded) {
        Thing guard{.kind = Kind::Enemy};
        valueAlongTheWay(guard);
        prizeFloor_->value = guard.value;
      }
      // Added only now, so that `planAndNumber` did not see it. For the extra enemy below, a total
      // of 37 gives either 40 or, from 37 * 3 / 2, 55; neither is below 37.
      things.push_back(*prizeFloor_);
      // One that the hero never outgrows, or only just matches.
      if (things.size() < 4 && chance(60))
        things.push_back({.kind = Kind::Enemy,
                          .value = chance(50) ? roundUp(number_) : roundUp(number_ * 3 / 2)});
    }
    // Moves the floors but not their numbers, so that the layout does not give the intended order
    // away.
    shuffle(things);
    for (const Thing& thing : things) tower.floorDatas.push_back(shown(slotsOf(thing)));
    return tower;
  }

  // Picks what stands in one tower, still without values. `floors` counts down as the fixed things
  // take their places, and `pickKind` fills the rest. The prize goes into `prizeFloor_`, not into
  // the result.
  std::vector<Thing> thingsFor(int floors, bool isLast, bool isBossApproach) {
    std::vector<Thing> things;
    if (isBonus()) {
      for (int f = 0; f < floors; ++f) {
        // The last floor takes the key box for certain if no floor before it did.
        const bool isKey = has(Extra::keybox) && !keyBoxPlaced_ && (f == floors - 1 || chance(30));
        keyBoxPlaced_ |= isKey;
        things.push_back({.kind = isKey ? Kind::KeyBox : Kind::Group});
      }
      if (std::ranges::none_of(things, [](const Thing& t) { return t.kind == Kind::Group; })) {
        things.front().kind = Kind::Group;
      }
      return things;
    }
    const bool hasPrize = isLast && (brief_.idea == Idea::rescue || brief_.idea == Idea::treasure);
    if (hasPrize) {
      --floors;
      // Of 3 floors the prize takes one and its key another, which leaves 1 to fill. Where there
      // is no room for a key, a guard replaces the gate.
      const bool isGated = has(Extra::gate) && !gatePlaced_ && floors >= 2;
      prizeFloor_ = Thing{.kind = Kind::Prize, .isGated = isGated, .isGuarded = !isGated};
      if (isGated) {
        gatePlaced_ = true;
        things.push_back({.kind = Kind::GateKey});
        --floors;
      }
    }
    // The key and the gated enemy use two floors; asking for three leaves at least one more to
    // fill.
    if (wants(Idea::gate, Extra::gate) && !gatePlaced_ && floors >= 3 && !isBossApproach &&
        chance(isLast ? 80 : 40)) {
      gatePlaced_ = true;
      things.push_back({.kind = Kind::GateKey});
      things.push_back({.kind = Kind::Enemy, .isGated = true});
      floors -= 2;
    }
    if (has(Extra::keybox) && !keyBoxPlaced_ && floors >= 2 && (isLast || chance(50))) {
      keyBoxPlaced_ = true;
      things.push_back({.kind = Kind::KeyBox});
      --floors;
    }
    // The tower before the giant's gets no trap or reward, the two kinds that the intended order
    // leaves standing.
    const bool mayDecoy = !isBossApproach;
    for (int f = 0; f < floors; ++f) things.push_back({.kind = pickKind(mayDecoy)});
    const auto isEnemy = [](const Thing& t) { return t.kind == Kind::Enemy; };
    // Without a prize, a tower needs at least one enemy; one behind a gate counts.
    if (!hasPrize && std::ranges::none_of(things, isEnemy)) things.front().kind = Kind::Enemy;
    if (has(Extra::pair) && !pairPlaced_) {
      // Gated enemies are passed over because gate and enemy fill both slots: `slotsOf` would drop
      // the thing behind, although `number_` had already counted it.
      const auto enemy = std::ranges::find_if(
          things, [](const Thing& t) { return t.kind == Kind::Enemy && !t.isGated; });
      if (enemy != things.end() && chance(50)) {
        pairPlaced_ = true;
        enemy->behind = chance(70) ? Kind::Plus : Kind::Times;
      }
    }
    return things;
  }

  Kind pickKind(bool mayDecoy) {
    struct Weighted {
      Kind kind;
      int weight;
    };
    std::vector<Weighted> kinds{{Kind::Enemy, 6}, {Kind::Plus, 2}};
    // The limit of two holds across towers but counts only multipliers picked here, not those in
    // the first tower, on the hidden floor or behind an enemy.
    if (wants(Idea::multiply, Extra::multiply) && multipliers_ < 2)
      kinds.push_back({Kind::Times, 3});
    if (mayDecoy && wants(Idea::trap, Extra::trap) && traps_ < 2) kinds.push_back({Kind::Trap, 2});
    if (has(Extra::keybox) && !keyBoxPlaced_) kinds.push_back({Kind::KeyBox, 2});
    if (mayDecoy && has(Extra::reward) && !rewardPlaced_) kinds.push_back({Kind::Reward, 2});
    int total = 0;
    for (const Weighted& k : kinds) total += k.weight;
    // With enemy 6, plus 2 and times 3, the roll is 0 to 10: up to 5 is an enemy, 6 and 7 a plus,
    // the rest a multiplier. A 7 becomes 1 after the enemy's weight and -1 after the plus's, which
    // picks the plus.
    int roll = dice_.range(0, total);
    for (const Weighted& k : kinds) {
      if ((roll -= k.weight) < 0) {
        multipliers_ += k.kind == Kind::Times;
        traps_ += k.kind == Kind::Trap;
        keyBoxPlaced_ |= k.kind == Kind::KeyBox;
        rewardPlaced_ |= k.kind == Kind::Reward;
        return k.kind;
      }
    }
    return Kind::Enemy;
  }

  /// The intended order within a tower: keys before their gates, and multipliers mostly late.
  void planAndNumber(std::vector<Thing>& things) {
    // Pointers into `things`, so that ordering the plan leaves the floors where they are. `things`
    // must not grow while these are in use.
    std::vector<Thing*> order;
    for (Thing& thing : things) {
      if (thing.kind != Kind::Trap && thing.kind != Kind::Reward) order.push_back(&thing);
    }
    shuffle(order);
    // What the predicate accepts stays in front, and both groups keep their order. `chance` is
    // drawn only for things that pass the test.
    const auto moveToBack = [&](auto test, int percent) {
      std::stable_partition(order.begin(), order.end(),
                            [&](Thing* t) { return !(test(t) && chance(percent)); });
    };
    moveToBack([](Thing* t) { return t->kind == Kind::Times; }, 75);
    // Done second, so that a gated thing ends up behind everything else, its key included. From 8,
    // an enemy of 6 makes 14, a doubling makes 28, and the gated enemy is then drawn below 28.
    moveToBack([](Thing* t) { return t->isGated; }, 100);
    for (Thing* thing : order) {
      valueAlongTheWay(*thing);
      // Has an effect once at most, after the first thing in the order and before whatever stands
      // behind that thing.
      revealHidden();
      if (thing->behind) {
        Thing behind{.kind = *thing->behind};
        valueAlongTheWay(behind);
        thing->behindValue = behind.value;
      }
    }
  }

  /// The near tower's hidden floor comes up with the first floor that moves across, so after the
  /// first thing taken.
  void revealHidden() {
    if (!hiddenThing_ || hidden_) return;
    valueAlongTheWay(*hiddenThing_);
    FloorData floor = shown(slotsOf(*hiddenThing_));
    floor.isShowStart = false;
    hidden_ = floor;
  }

  /// Gives a thing the number it has when the intended order reaches it, and moves the hero's
  /// number on.
  void valueAlongTheWay(Thing& thing) {
    switch (thing.kind) {
      case Kind::Enemy: {
        // At 137, a draw of 70 percent sets the lower end at 95; a pick of 118 is rounded down to
        // 110, and the total becomes 247.
        const int tightest = std::max(1, number_ * dice_.range(55, 96) / 100);
        thing.value = roundDown(dice_.range(tightest, number_));
        if (thing.value >= number_) thing.value = std::max(1, number_ - 1);
        number_ += thing.value;
        break;
      }
      case Kind::Plus: {
        // A total of 20 draws from 4 to 11. A total of 3 draws from 2 to 4, because `low + 3`
        // keeps the range open when three fifths fall below it.
        const int low = std::max(2, number_ / 5);
        thing.value = roundDown(dice_.range(low, std::max(low + 3, number_ * 3 / 5)));
        number_ += thing.value;
        break;
      }
      case Kind::Times:
        // Tripling is kept to totals of 12 or less, as all later values grow with the total.
        thing.value = number_ <= 12 && chance(40) ? 3 : 2;
        number_ *= thing.value;
        break;
      default:
        break;
    }
  }

  /// Alone on the last tower, a little below what the intended order leaves the hero with.
  FloorData giantFloor() {
    // Takes 84 to 98 percent: a total of 200 and a draw of 90 give 180.
    const int number = roundDown(number_ * dice_.range(84, 99) / 100);
    // Made as an enemy to get a character and a value; only then is its type replaced.
    PosDataObject giant = objectOf(Kind::Enemy, std::min(number, number_ - 1));
    giant.objectType = ObjectType::GIANT_BOSS;
    giant.sizeObject = chance(50) ? 3.5f : 4;
    return shown({slot(FloorPosType::PosRight, giant)});
  }

  PosDataObject heroObject(int number) {
    PosDataObject hero{.objectType = ObjectType::PlayerCharacter, .value = number};
    if (chance(30)) hero.weaponsId = someWeapon();
    return hero;
  }

  WeaponsId someWeapon() {
    // Starts at 1, so the enumerator with the value 0 is not drawn.
    return static_cast<WeaponsId>(dice_.range(1, engine::enumCount<WeaponsId>));
  }
  EnemyCharacterId someEnemy() {
    // Chance alone decides, so a level may come out without the featured enemy, and the caller has
    // to check for it.
    if (brief_.featured && chance(50)) return *brief_.featured;
    if (!brief_.enemies.empty()) {
      return brief_.enemies[dice_.range(0, static_cast<int>(brief_.enemies.size()))];
    }
    return static_cast<EnemyCharacterId>(dice_.range(1, engine::enumCount<EnemyCharacterId>));
  }
  BuffItemId someBuff() {
    // The thunder stands for multiplying.
    constexpr BuffItemId kinds[] = {BuffItemId::Key, BuffItemId::Shield, BuffItemId::Health};
    return kinds[dice_.range(0, 3)];
  }

  // Amounts carry no sign, not even a trap's; `prefixChar` tells what they do. Prize and Group
  // take their type from the level's goal.
  PosDataObject objectOf(Kind kind, int value) {
    switch (kind) {
      case Kind::Enemy:
        return {.objectType = ObjectType::EnemyCharacter,
                .value = value,
                .enemyCharacterId = someEnemy()};
      case Kind::Plus:
      case Kind::Times: {
        const std::string prefix = kind == Kind::Plus ? "+" : "x";
        if (wants(Idea::fight, Extra::weapon) && chance(35)) {
          return {.objectType = ObjectType::WeaponsItem,
                  .value = value,
                  .prefixChar = prefix,
                  .weaponsId = someWeapon()};
        }
        return {.objectType = ObjectType::BuffItem,
                .value = value,
                .prefixChar = prefix,
                .buffItemId = kind == Kind::Times ? BuffItemId::Thunder : someBuff()};
      }
      case Kind::Trap:
        return {
            .objectType = ObjectType::ObstacleObject,
            .value = value,
            .prefixChar = "-",
            .obstacleObjectId = chance(50) ? ObstacleObjectId::Trap : ObstacleObjectId::SawBlade};
      case Kind::GateKey:
        return {.objectType = ObjectType::BuffItem, .buffItemId = BuffItemId::GateKey};
      case Kind::KeyBox:
        return {.objectType = ObjectType::BuffItem, .buffItemId = BuffItemId::KeyBox};
      case Kind::Reward:
        return {.objectType = ObjectType::WeaponsItemReward,
                .value = value,
                .prefixChar = "+",
                .weaponsId = someWeapon()};
      case Kind::Prize:
        return {.objectType =
                    goal() == Goal::SaveGirl ? ObjectType::SaveGirl : ObjectType::Treasure};
      case Kind::Group:
        return {.objectType = goal() == Goal::SeduceGirl ? ObjectType::SeduceGirls
                                                         : ObjectType::TreasureBonus};
    }
    return {};
  }

  // Fills two slots at most: what has to be passed first in the centre, and what lies beyond it at
  // the right.
  std::vector<FloorPosData> slotsOf(const Thing& thing) {
    if (thing.kind == Kind::Prize) {
      std::vector<FloorPosData> slots;
      if (thing.isGated) slots.push_back(gateSlot());
      if (thing.isGuarded)
        slots.push_back(slot(FloorPosType::PosCenter, objectOf(Kind::Enemy, thing.value)));
      slots.push_back(slot(FloorPosType::PosRight, objectOf(Kind::Prize, 0)));
      return slots;
    }
    if (thing.isGated)
      return {gateSlot(), slot(FloorPosType::PosRight, objectOf(thing.kind, thing.value))};
    if (thing.behind) {
      return {slot(FloorPosType::PosCenter, objectOf(thing.kind, thing.value)),
              slot(FloorPosType::PosRight, objectOf(*thing.behind, thing.behindValue))};
    }
    return {slot(FloorPosType::PosRight, objectOf(thing.kind, thing.value))};
  }

  FloorPosData gateSlot() {
    return slot(FloorPosType::PosCenter,
                {.objectType = ObjectType::BuffItem, .buffItemId = BuffItemId::GateObject});
  }
  static FloorPosData slot(FloorPosType at, PosDataObject object) {
    return {.posType = at, .posDataObject = std::move(object)};
  }
  static FloorData shown(std::vector<FloorPosData> slots) {
    return {.isShowStart = true, .floorPosDatas = std::move(slots)};
  }

  // A Fisher-Yates shuffle written out so that the order depends on `dice_` alone; std::shuffle
  // may draw differently in each standard library, and a seed would no longer give the same level
  // everywhere.
  template <class T>
  void shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
      std::swap(items[i], items[dice_.range(0, i + 1)]);
    }
  }

  // Held by reference, as is the stream: both must outlive the Drafter.
  const Brief& brief_;
  engine::RandomStream& dice_;
  // The hero's number at the point the intended order has reached, not the one he starts with.
  int number_ = 0;
  int multipliers_ = 0;
  int traps_ = 0;
  bool keyBoxPlaced_ = false;
  bool rewardPlaced_ = false;
  bool gatePlaced_ = false;
  bool pairPlaced_ = false;
  // Set by `thingsFor` for the last tower and placed by `towerOf`.
  std::optional<Thing> prizeFloor_;
  std::optional<Thing> hiddenThing_;
  // The finished floor; once it is set, `revealHidden` does nothing more.
  std::optional<FloorData> hidden_;
};

}  // namespace

// Draws from the caller's stream and leaves it advanced, so repeating a level takes a stream
// started afresh from the same seed.
LevelDataScriptable propose(const Brief& brief, engine::RandomStream& dice) {
  return Drafter(brief, dice).draft();
}

}  // namespace draft
