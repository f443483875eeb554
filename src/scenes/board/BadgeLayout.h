#pragma once

#include "data/Prelude.h"

#include <span>
#include <vector>

namespace scenes {

class Badge;

/// Keeps the numbers of the board below it apart. Those of one floor stand side by side within its
/// walls, in two staggered rows if it is crowded; the number of a hero who is being carried steps
/// over the rest.
class BadgeLayout final : public engine::Component {
 public:
  /// Marks the places on a floor where things stand.
  static constexpr const char* anchorTag = "Anchor";

  void add(engine::Ref<Badge> badge) { badges_.push_back(badge); }

 private:
  /// One badge's place, worked out anew each frame.
  struct Seat {
    Badge* badge = nullptr;
    const engine::Object* floor = nullptr;  // its anchor's holder; none while it is carried
    float anchorX = 0;
    engine::Vec2 size;
    engine::Vec2 place;
    bool isRaised = false;  // in the upper row
  };

  void lateUpdate() override;

  void takeSeats();
  static void arrangeFloor(std::span<Seat> seats);
  static bool isCrowded(std::span<const Seat> seats);
  static void spreadRow(std::span<Seat> seats, bool raised);
  static void keepOnScreen(Seat& seat);
  void stepOverOthers(Seat& carried) const;

  std::vector<engine::Ref<Badge>> badges_;
  std::vector<Seat> seats_;
};

}  // namespace scenes
