#include "solver/Model.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace solver::model {
namespace {

/// The label takes the level's sign only when it is one it knows; else it keeps its template's,
/// and every template that shows a gain shows "+".
char signOf(const std::string& prefix) {
  if (prefix == "+" || prefix == "-" || prefix == "x") return prefix[0];
  return '+';
}

/// What level play does, one move at a time, on a position it may change.
class Play {
 public:
  Play(const Board& board, Position& position) : board_(board), p_(position) {}

  void drop(Move target) {
    const Move from = board_.hero(p_);
    const bool againstHint = p_.hint && target != board_.hintedFloor();
    if (p_.hint && !againstHint) p_.hint = false;
    if (againstHint || isClosedGateFloor(target)) {
      target = from;  // a miss: the hero snaps back and his floor is resolved again
    } else {
      auto& entries = floorAt(from).entries;
      entries.erase(std::ranges::find(entries, kHero));
      floorAt(target).entries.push_back(kHero);
    }
    resolve();
    if (p_.result == Result::Playing) showHint();
  }

 private:
  auto& tower(int t) { return p_.towers[t]; }
  Floor& floorAt(Move m) { return p_.towers[m.tower][m.floor]; }
  const Thing& thing(Entry entry) const { return board_.thing(entry); }

  bool isGate(Entry entry) const {
    const Thing& t = thing(entry);
    return t.type == ObjectType::BuffItem && t.item == BuffItemId::GateObject;
  }

  bool isClosedGateFloor(Move target) {
    // Only what stands at the middle anchor can shut a floor.
    for (const Entry entry : floorAt(target).entries) {
      if (entry == kHero || thing(entry).place != FloorPosType::PosCenter || !thing(entry).built) {
        continue;
      }
      return isGate(entry) && !(entry & kOpen);
    }
    return false;
  }

  /// On the third level the hand points back at the weapon on (0, 0) while it still lies there
  /// and the hero comes back to (1, 0) or (0, 1).
  void showHint() {
    if (board_.hintedLevel != 3) return;
    const Move at = board_.hero(p_);
    const auto& first = floorAt({0, 0}).entries;
    if ((at == Move{1, 0} || at == Move{0, 1}) && !first.empty() && first[0] != kHero &&
        thing(first[0]).type == ObjectType::WeaponsItem) {
      p_.hint = true;
    }
  }

  bool isEnemy(Entry entry) const {
    return entry != kHero && (thing(entry).type == ObjectType::EnemyCharacter ||
                              thing(entry).type == ObjectType::GIANT_BOSS);
  }

  /// The move sequence: the floor transfer, then the first thing on the hero's floor, then the
  /// progression, which may set off a move of its own.
  void resolve() {
    for (bool automatic = false;; automatic = true) {
      const bool moved = transferFloor();
      const bool acted = act();
      if (p_.result != Result::Playing) return;
      // An automatic attack that finds nothing to act on would start again for ever.
      if (automatic && !moved && !acted) {
        p_.result = Result::Hangs;
        return;
      }
      if (!progress()) return;  // the player has the input again, or the level is over
    }
  }

  bool transferFloor() {
    if (board_.goal == Goal::SeduceGirl || board_.goal == Goal::BonusLevel) return false;
    auto& near = tower(p_.t1);
    auto& far = tower(p_.t2);
    if (near.size() >= 4 || far.size() < 2) return false;
    const auto isEmpty = [&](const Floor& floor) {
      if (floor.entries.empty()) return true;
      if (floor.entries.size() != 1 || floor.entries[0] == kHero) return false;
      const ObjectType type = thing(floor.entries[0]).type;
      return type == ObjectType::GadsmeBannerObject || type == ObjectType::GadsmeVideoObject;
    };
    const auto empty = std::ranges::find_if(far, isEmpty);
    if (empty == far.end()) return false;
    far.erase(empty);

    const auto hidden = std::ranges::find_if(near, [](const Floor& f) { return !f.shown; });
    Floor bottom;
    if (hidden != near.end()) {
      bottom = *hidden;
      bottom.shown = true;
      near.erase(hidden);
    }
    near.insert(near.begin(), bottom);
    return true;
  }

  /// Resolves the first thing on the hero's floor; false when there is none.
  bool act() {
    const Move at = board_.hero(p_);
    auto& entries = floorAt(at).entries;
    const auto found =
        std::ranges::find_if(entries, [&](Entry e) { return board_.isResolvable(e); });
    if (found == entries.end()) return false;
    const Entry entry = *found;
    const Thing& t = thing(entry);
    if (t.type == ObjectType::EnemyCharacter && p_.number <= t.value) {
      p_.result = Result::Lost;  // the enemy who won stays where he is
      return true;
    }
    entries.erase(found);  // every other interaction takes its object off the board
    switch (t.type) {
      case ObjectType::EnemyCharacter:
        p_.number = saturate(static_cast<long long>(p_.number) + t.value);
        break;
      case ObjectType::ObstacleObject:
        p_.number = std::max(0, saturate(static_cast<long long>(p_.number) - t.value));
        if (p_.number == 0) p_.result = Result::Lost;
        break;
      case ObjectType::WeaponsItem:
        gain(t);
        break;
      case ObjectType::WeaponsItemReward:
        break;  // without a video the weapon only goes away
      case ObjectType::BuffItem:
        if (t.item == BuffItemId::GateKey) {
          openGateOf(at.tower);
        } else if (t.item != BuffItemId::KeyBox) {
          gain(t);
        }
        break;
      default:
        break;  // girls and chests of a bonus floor pay coins, not numbers
    }
    return true;
  }

  void gain(const Thing& t) {
    if (t.prefix == '+') {
      p_.number = saturate(static_cast<long long>(p_.number) + t.value);
    } else if (t.prefix == 'x') {
      p_.number = saturate(static_cast<long long>(p_.number) * t.value);
    }
  }

  /// The key opens the last gate at a middle anchor of its tower, from the bottom up.
  void openGateOf(int t) {
    Entry* gate = nullptr;
    for (Floor& floor : tower(t)) {
      for (Entry& entry : floor.entries) {
        if (entry != kHero && isGate(entry) && thing(entry).place == FloorPosType::PosCenter) {
          gate = &entry;
        }
      }
    }
    if (gate) *gate |= kOpen;
  }

  int enemiesIn(int t) const {
    int count = 0;
    for (const Floor& floor : p_.towers[t]) {
      count += static_cast<int>(
          std::ranges::count_if(floor.entries, [&](Entry e) { return isEnemy(e); }));
    }
    return count;
  }

  bool holdsAnywhere(ObjectType type, int first, int last) const {
    for (int t = first; t <= last; ++t) {
      for (const Floor& floor : p_.towers[t]) {
        for (const Entry e : floor.entries) {
          if (e != kHero && thing(e).type == type) return true;
        }
      }
    }
    return false;
  }

  /// The tower progression. True when it has started another move on the hero's floor.
  bool progress() {
    const int last = board_.lastTower();
    if (enemiesIn(p_.t1) + enemiesIn(p_.t2) >= 1) return autoLastAction();
    if (p_.t2 == last) {
      if (board_.goal == Goal::KillAllEnemies) {
        p_.result = Result::Won;
        return false;
      }
      return autoLastAction();
    }
    if (board_.goal == Goal::KillGiantBoss && p_.t2 == last - 1 && tower(p_.t2).size() >= 2) {
      return false;
    }
    const std::optional<ObjectType> group =
        board_.goal == Goal::SeduceGirl   ? ObjectType::SeduceGirls
        : board_.goal == Goal::BonusLevel ? std::optional(ObjectType::TreasureBonus)
                                          : std::nullopt;
    if (group && (holdsAnywhere(*group, p_.t1, p_.t1) || holdsAnywhere(*group, p_.t2, p_.t2))) {
      return false;
    }
    p_.t1 = p_.t2;
    p_.t2 += 1;
    return autoLastAction();
  }

  bool autoLastAction() {
    const int last = board_.lastTower();
    const int near = std::min(p_.t1, last);
    const int far = std::min(p_.t2, last);
    const Move hero = board_.hero(p_);

    int enemies = 0;
    std::optional<Move> where;
    Entry only = kHero;
    for (const int t : {near, far}) {
      for (int f = 0; f < static_cast<int>(tower(t).size()); ++f) {
        for (const Entry e : tower(t)[f].entries) {
          if (e == kHero || thing(e).type != ObjectType::EnemyCharacter) continue;
          ++enemies;
          where = Move{t, f};
          only = e;
        }
      }
    }
    // The hero attacks the last enemy on his own. One that a move would never reach (at his own
    // anchor, or never built) would have the move start over for ever, so he leaves it be.
    if (enemies == 1 && *where == hero && p_.number > thing(only).value &&
        board_.isResolvable(only)) {
      return true;
    }

    switch (board_.goal) {
      case Goal::SaveGirl:
        takeTarget(ObjectType::SaveGirl);
        return false;
      case Goal::FindTreasure:
        takeTarget(ObjectType::Treasure);
        return false;
      case Goal::KillGiantBoss:
        meetGiantBoss();
        return false;
      case Goal::SeduceGirl:
        if (!holdsAnywhere(ObjectType::SeduceGirls, 0, last)) p_.result = Result::Won;
        return false;
      case Goal::BonusLevel:
        if (!holdsAnywhere(ObjectType::TreasureBonus, 0, last)) p_.result = Result::Won;
        return false;
      default:
        return false;
    }
  }

  /// The girl or the treasure beside the hero, if nothing but open gates stands before it.
  void takeTarget(ObjectType target) {
    for (const Entry e : floorAt(board_.hero(p_)).entries) {
      if (e == kHero || thing(e).place == FloorPosType::PosLeft) continue;
      if (thing(e).type == target) {
        p_.result = Result::Won;
        return;
      }
      if (isGate(e) && (e & kOpen)) continue;
      return;
    }
  }

  void meetGiantBoss() {
    const int last = board_.lastTower();
    if (p_.t2 != last || tower(last).size() != 1 || tower(last)[0].entries.size() != 1) return;
    const Entry boss = tower(last)[0].entries[0];
    if (boss == kHero || thing(boss).type != ObjectType::GIANT_BOSS || !thing(boss).built) return;
    const bool stronger = p_.number > thing(boss).value;
    if (stronger || floorAt(board_.hero(p_)).entries.size() <= 1) {
      p_.result = stronger ? Result::Won : Result::Lost;
    }
  }

  const Board& board_;
  Position& p_;
};

}  // namespace

bool isBuilt(const game::PosDataObject& object) {
  using game::StaticKeyEnum::EnemyCharacterId;
  using game::StaticKeyEnum::ObstacleObjectId;
  using game::StaticKeyEnum::WeaponsId;
  switch (object.objectType) {
    case ObjectType::EnemyCharacter:
    case ObjectType::GIANT_BOSS:
      return object.enemyCharacterId != EnemyCharacterId::Null;
    case ObjectType::WeaponsItem:
    case ObjectType::WeaponsItemReward:
      return object.weaponsId != WeaponsId::Null;
    case ObjectType::BuffItem:
      return object.buffItemId != BuffItemId::Null;
    case ObjectType::ObstacleObject:
      return object.obstacleObjectId != ObstacleObjectId::Null;
    default:
      return true;
  }
}

int saturate(long long number) {
  return static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

std::string Position::key() const {
  std::string bytes;
  bytes.reserve(64);
  const auto put = [&](unsigned value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  put(static_cast<unsigned>(number), 4);
  put(static_cast<unsigned>(t1), 1);
  put(static_cast<unsigned>(result) | (hint ? 0x80u : 0u), 1);
  for (const auto& tower : towers) {
    put(static_cast<unsigned>(tower.size()), 1);
    for (const Floor& floor : tower) {
      put(static_cast<unsigned>(floor.entries.size()) | (floor.shown ? 0x80u : 0u), 1);
      for (const Entry e : floor.entries) put(e, 2);
    }
  }
  return bytes;
}

Position Position::fromKey(std::string_view bytes) {
  std::size_t at = 0;
  const auto take = [&](int size) {
    unsigned value = 0;
    for (int i = 0; i < size; ++i)
      value |= static_cast<unsigned>(static_cast<unsigned char>(bytes[at++])) << (8 * i);
    return value;
  };
  Position p;
  p.number = static_cast<int>(take(4));
  p.t1 = static_cast<int>(take(1));
  p.t2 = p.t1 + 1;
  const unsigned state = take(1);
  p.result = static_cast<Result>(state & 0x7fu);
  p.hint = state & 0x80u;
  while (at < bytes.size()) {
    auto& tower = p.towers.emplace_back();
    tower.resize(take(1));
    for (Floor& floor : tower) {
      const unsigned head = take(1);
      floor.shown = head & 0x80u;
      floor.entries.resize(head & 0x7fu);
      for (Entry& e : floor.entries) e = static_cast<Entry>(take(2));
    }
  }
  return p;
}

Board::Board(const game::LevelDataScriptable& level, const Placement& placement)
    : goal(level.typeLevelTargetWin) {
  if (placement.list == Placement::List::Campaign &&
      (placement.number == 2 || placement.number == 3)) {
    hintedLevel = placement.number;
  }
  for (const game::TowerData& tower : level.towerDatas) {
    auto& floors = start.towers.emplace_back();
    for (const game::FloorData& floor : tower.floorDatas) {
      Floor& f = floors.emplace_back();
      f.shown = floor.isShowStart;
      for (const game::FloorPosData& slot : floor.floorPosDatas) {
        const game::PosDataObject& object = slot.posDataObject;
        if (object.objectType == ObjectType::PlayerCharacter) {
          start.number = object.value;
          f.entries.push_back(kHero);
          continue;
        }
        things.push_back(Thing{.type = object.objectType,
                               .place = slot.posType,
                               .value = object.value,
                               .prefix = signOf(object.prefixChar),
                               .built = isBuilt(object),
                               .item = object.buffItemId});
        f.entries.push_back(static_cast<Entry>(things.size() - 1));
      }
    }
  }
  start.t1 = 0;
  start.t2 = 1;
  // The second level opens with the hand on (1, 0), if the hero starts on (0, 0).
  start.hint = hintedLevel == 2 && hero(start) == Move{0, 0};
}

Move Board::hero(const Position& position) const {
  for (int t = 0; t < static_cast<int>(position.towers.size()); ++t) {
    const auto& floors = position.towers[t];
    for (int f = 0; f < static_cast<int>(floors.size()); ++f) {
      if (std::ranges::find(floors[f].entries, kHero) != floors[f].entries.end()) return {t, f};
    }
  }
  throw std::logic_error("the hero is not on the board");
}

bool Board::heroOnScreen(const Position& position) const {
  const int t = hero(position).tower;
  return t == position.t1 || t == position.t2;
}

std::vector<Move> Board::moves(const Position& position) const {
  std::vector<Move> all;
  if (position.result != Result::Playing || !heroOnScreen(position)) return all;
  for (const int t : {position.t1, position.t2}) {
    const auto& floors = position.towers[t];
    for (int f = 0; f < static_cast<int>(floors.size()); ++f) {
      if (floors[f].shown) all.push_back({t, f});
    }
  }
  return all;
}

bool Board::lightsUp(const Position& position, Move at) const {
  int objects = 0;
  bool closed = false;
  bool onlyAdBoard = false;
  for (const Entry e : position.towers[at.tower][at.floor].entries) {
    if (e == kHero || !thing(e).built || thing(e).place == FloorPosType::PosLeft) continue;
    ++objects;
    const Thing& t = thing(e);
    if (t.place == FloorPosType::PosCenter) {
      closed = t.type == ObjectType::BuffItem && t.item == BuffItemId::GateObject && !(e & kOpen);
      onlyAdBoard =
          t.type == ObjectType::GadsmeBannerObject || t.type == ObjectType::GadsmeVideoObject;
    }
  }
  // A giant boss's floor shows no sprites, and only a floor with sprites lights up.
  for (const Entry e : position.towers[at.tower][at.floor].entries) {
    if (e != kHero && thing(e).type == ObjectType::GIANT_BOSS && thing(e).built) return false;
  }
  return objects >= 1 && !closed && !(objects == 1 && onlyAdBoard);
}

bool Board::isResolvable(Entry entry) const {
  if (entry == kHero) return false;
  const Thing& t = thing(entry);
  if (t.place == FloorPosType::PosLeft || !t.built) return false;
  switch (t.type) {
    case ObjectType::BuffItem:
      return t.item != BuffItemId::GateObject;  // a gate is opened by its key, never walked to
    case ObjectType::SaveGirl:
    case ObjectType::Treasure:
    case ObjectType::GIANT_BOSS:
    case ObjectType::GadsmeVideoObject:
    case ObjectType::GadsmeBannerObject:
      return false;  // the progression takes these, or nothing does
    default:
      return true;
  }
}

std::optional<Entry> Board::firstToResolve(const Position& position, Move at) const {
  for (const Entry e : position.towers[at.tower][at.floor].entries) {
    if (isResolvable(e)) return e;
  }
  return std::nullopt;
}

Position Board::play(Position position, Move target) const {
  Play(*this, position).drop(target);
  return position;
}

Position Board::canonical(Position position) const {
  const std::optional<ObjectType> counted = goal == Goal::SeduceGirl ? ObjectType::SeduceGirls
                                            : goal == Goal::BonusLevel
                                                ? std::optional(ObjectType::TreasureBonus)
                                                : std::nullopt;
  for (int t = 0; t < position.t1; ++t) {
    Floor kept;
    for (const Floor& floor : position.towers[t]) {
      for (const Entry e : floor.entries) {
        if (e == kHero || (counted && thing(e).type == *counted)) kept.entries.push_back(e);
      }
    }
    position.towers[t] = {kept};
  }
  return position;
}

Snapshot Board::snapshot(const Position& position) const {
  Snapshot shot{.result = position.result,
                .number = position.number,
                .hero = hero(position),
                .pair = {position.t1, position.t2},
                .input = position.result == Result::Playing && heroOnScreen(position),
                .moves = moves(position)};
  for (const auto& tower : position.towers) {
    auto& floors = shot.towers.emplace_back();
    for (const Floor& floor : tower) {
      auto& names = floors.emplace_back();
      for (const Entry e : floor.entries) {
        names.emplace_back(e == kHero ? "PlayerCharacter" : engine::enumName(thing(e).type));
      }
    }
  }
  return shot;
}

}  // namespace solver::model
