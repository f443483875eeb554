#pragma once

#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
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

/// A list that never outgrows `N`, kept inline so that a position copies without allocating:
/// the search copies one for every drag it tries.
template <class T, std::size_t N>
class Bounded {
 public:
  Bounded() = default;
  Bounded(std::initializer_list<T> items) {
    for (const T& item : items) push_back(item);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + size_; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }
  T& operator[](std::size_t i) { return items_[i]; }
  const T& operator[](std::size_t i) const { return items_[i]; }

  void resize(std::size_t size) {
    if (size > N) throw std::length_error("a level holds more than a position can");
    for (std::size_t i = size_; i < size; ++i) items_[i] = T();
    size_ = static_cast<std::uint8_t>(size);
  }
  T& emplace_back() {
    resize(size_ + 1);
    return items_[size_ - 1];
  }
  void push_back(T item) { emplace_back() = std::move(item); }
  void insert(T* at, T item) {
    const std::size_t place = static_cast<std::size_t>(at - begin());
    resize(size_ + 1);
    std::move_backward(begin() + place, end() - 1, end());
    items_[place] = std::move(item);
  }
  void erase(T* at) {
    std::move(at + 1, end(), at);
    --size_;
  }

  friend bool operator==(const Bounded& a, const Bounded& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<T, N> items_{};
  std::uint8_t size_ = 0;
};

/// An entry of a floor's list: a thing, or the hero.
using Entry = std::uint16_t;
inline constexpr Entry kHero = 0x7fff;
/// Set on a gate that has been opened.
inline constexpr Entry kOpen = 0x8000;
inline Entry thingOf(Entry entry) { return entry & ~kOpen; }

/// Four anchors and the hero, who may land beside something at his own anchor.
inline constexpr std::size_t kMaxEntries = 5;
inline constexpr std::size_t kMaxFloors = 5;
inline constexpr std::size_t kMaxTowers = 8;

struct Floor {
  bool shown = true;
  Bounded<Entry, kMaxEntries> entries;
  friend bool operator==(const Floor&, const Floor&) = default;
};

struct Position {
  int number = 0;
  int t1 = 0;
  int t2 = 1;  ///< Always the tower after `t1`.
  Result result = Result::Playing;
  /// A tutorial hint points at a floor, and a drop anywhere else misses.
  bool hint = false;
  Bounded<Bounded<Floor, kMaxFloors>, kMaxTowers> towers;
  friend bool operator==(const Position&, const Position&) = default;

  /// The same bytes for the same position.
  std::string key() const;
  static Position fromKey(std::string_view bytes);
};

/// The level's fixed part.
struct Board {
  Goal goal{};
  /// The campaign level whose hints show for every player: the second or the third, else 0.
  int hintedLevel = 0;
  std::vector<Thing> things;
  Position start;

  explicit Board(const game::LevelDataScriptable& level, const Placement& placement = {});

  /// The floor that the hint showing points at.
  Move hintedFloor() const { return hintedLevel == 2 ? Move{1, 0} : Move{0, 0}; }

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

  /// The same position with what no longer matters forgotten: the towers that the pair has left
  /// behind keep only the hero and the bonus groups that the goal still counts. Two orders of
  /// moves that differ only there lead on alike.
  Position canonical(Position position) const;
};

/// Whether the game finds a template for the object; one that it does not find is never built.
bool isBuilt(const game::PosDataObject& object);

/// The hero's number after a change, held inside the 32-bit range.
int saturate(long long number);

}  // namespace solver::model
