#pragma once

#include "solver/Solver.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of level play, over a small copy of the board. Everything that can change in a level
// is in `Position`; what a thing is and what it is worth stays in `Board`.
namespace solver::model {

using game::StaticKeyEnum::BuffItemId;
using game::StaticKeyEnum::FloorPosType;
using game::StaticKeyEnum::ObjectType;
using Goal = game::StaticKeyEnum::TypeLevelTargetWin;

/// One authored object, never changed by play.
struct Thing {
  ObjectType type{};
  FloorPosType place{};
  int value = 0;
  char prefix = '+';  ///< The sign the object's label shows: '+', '-' or 'x'.
  bool built = true;  ///< The game finds a template for it; an object that is not built is inert.
  BuffItemId item{};  ///< For `BuffItem`.
  std::string id;     ///< The enemy, weapon, item or obstacle, by name.
};

/// An entry of a floor's list: a thing, or the hero.
using Entry = std::uint16_t;
inline constexpr Entry kHero = 0x7fff;
/// Set on a gate that has been opened.
inline constexpr Entry kOpen = 0x8000;
inline Entry thingOf(Entry entry) { return entry & ~kOpen; }

struct Floor {
  bool shown = true;
  std::vector<Entry> entries;
  friend bool operator==(const Floor&, const Floor&) = default;
};

struct Position {
  int number = 0;
  int t1 = 0;
  int t2 = 1;  ///< Always the tower after `t1`.
  Result result = Result::Playing;
  std::vector<std::vector<Floor>> towers;
  friend bool operator==(const Position&, const Position&) = default;

  /// The same bytes for the same position.
  std::string key() const;
  static Position fromKey(std::string_view bytes);
};

/// The level's fixed part.
struct Board {
  Goal goal{};
  std::vector<Thing> things;
  Position start;

  explicit Board(const game::LevelDataScriptable& level);

  const Thing& thing(Entry entry) const { return things[thingOf(entry)]; }
  int lastTower() const { return static_cast<int>(start.towers.size()) - 1; }

  /// Where the hero stands.
  Move hero(const Position& position) const;
  /// The hero is in one of the two towers in play, so the player can reach him.
  bool heroOnScreen(const Position& position) const;
  /// Every floor the hero can be dropped on: the shown floors of the two towers in play. A drop on
  /// a floor behind a closed gate misses and resolves his own floor again.
  std::vector<Move> moves(const Position& position) const;
  /// The floors that light up while the hero is held.
  bool lightsUp(const Position& position, Move floor) const;
  /// Whether a hero on its floor walks up to it: not at his own anchor, not a gate, not one that
  /// only the progression takes, and not one that was never built.
  bool isResolvable(Entry entry) const;
  /// The first entry that a drop onto this floor would act on, if any.
  std::optional<Entry> firstToResolve(const Position& position, Move floor) const;

  /// One drag and everything it sets off, up to the next time the player can drag or the end.
  Position play(Position position, Move target) const;

  Snapshot snapshot(const Position& position) const;
};

/// Whether the game finds a template for the object; one that it does not find is never built.
bool isBuilt(const game::PosDataObject& object);

/// The hero's number after a change, held inside the 32-bit range.
int saturate(long long number);

}  // namespace solver::model
