#include "scenes/board/BadgeLayout.h"

#include "scenes/board/Badge.h"
#include "scenes/board/Geometry.h"
#include "level/JoystickNumberController.h"
#include "level/PlayerCharacterController.h"
#include "engine/core/Screen.h"
#include "engine/draw/Camera.h"

#include <algorithm>
#include <tuple>

namespace scenes {

using namespace engine;

namespace {

constexpr float gap = 0.03f;
/// How far from a floor's middle its numbers may reach.
constexpr float reach = geometry::towerSpacing / 2 - 0.05f;
/// The heights of the two rows above a floor's origin.
constexpr float lowerRow = 1.53f;
constexpr float upperRow = lowerRow + Badge::height;
/// Neighbours that would overlap by more than this are staggered instead of pushed apart.
constexpr float tolerableOverlap = 0.12f;

ObjectRef carriedHero() {
  const Ref<game::JoystickNumberController> drag = game::JoystickNumberController::instance;
  if (!drag || !drag->isHold || !drag->playerCharacterController) return nullptr;
  return drag->playerCharacterController->object();
}

}  // namespace

void BadgeLayout::lateUpdate() {
  takeSeats();
  for (auto first = seats_.begin(); first != seats_.end();) {
    const auto elsewhere = [&](const Seat& seat) { return seat.floor != first->floor; };
    const auto last = std::find_if(first, seats_.end(), elsewhere);
    if (first->floor) arrangeFloor({first, last});
    first = last;
  }
  for (Seat& seat : seats_) {
    if (seat.floor) {
      keepOnScreen(seat);
    } else {
      stepOverOthers(seat);
    }
    seat.badge->moveTo(seat.place);
  }
}

/// A tower at the side of the screen may show only half a floor: the number of whoever stands
/// in sight there slides in from the edge, so that all of its digits can be read.
void BadgeLayout::keepOnScreen(Seat& seat) {
  const Ref<Camera> camera = Camera::main();
  const float left = camera->screenToWorld({0, 0}).x;
  const float right = camera->screenToWorld(Screen::size()).x;
  const float ownerX = seat.badge->owner()->position().x;
  if (ownerX < left || ownerX > right) return;
  seat.place.x = std::clamp(seat.place.x, left + seat.size.x / 2, right - seat.size.x / 2);
}

void BadgeLayout::takeSeats() {
  std::erase_if(badges_, [](Ref<Badge> badge) { return !badge; });
  seats_.clear();
  const ObjectRef carried = carriedHero();
  for (const Ref<Badge> badge : badges_) {
    if (!badge->isLive()) continue;
    const ObjectRef owner = badge->owner();
    const ObjectRef anchor = owner->parent();
    if (anchor->tag != anchorTag) continue;  // it has left the board
    seats_.push_back({.badge = badge.get(),
                      .floor = owner == carried ? nullptr : anchor->parent().get(),
                      .anchorX = anchor->localPosition().x,
                      .size = badge->size(),
                      .place = badge->home()});
  }
  std::ranges::sort(seats_, {},
                    [](const Seat& seat) { return std::tie(seat.floor, seat.anchorX); });
}

void BadgeLayout::arrangeFloor(std::span<Seat> seats) {
  const float floorY = seats.front().floor->position().y;
  const bool staggered = isCrowded(seats);
  bool raised = false;
  for (Seat& seat : seats) {
    if (staggered) {
      seat.isRaised = std::exchange(raised, !raised);
      seat.place.y = floorY + (seat.isRaised ? upperRow : lowerRow);
    } else if (!seat.badge->isGiant()) {
      seat.place.y = std::min(seat.place.y, floorY + upperRow);
    }
  }
  spreadRow(seats, false);
  if (staggered) spreadRow(seats, true);
}

/// Judged by the anchors, so that the rows do not change as people move about in a fight.
bool BadgeLayout::isCrowded(std::span<const Seat> seats) {
  if (std::ranges::any_of(seats, [](const Seat& seat) { return seat.badge->isGiant(); })) {
    return false;
  }
  const auto collide = [](const Seat& left, const Seat& right) {
    return (left.size.x + right.size.x) / 2 - (right.anchorX - left.anchorX) > tolerableOverlap;
  };
  return std::ranges::adjacent_find(seats, collide) != seats.end();
}

void BadgeLayout::spreadRow(std::span<Seat> seats, bool raised) {
  const float floorX = seats.front().floor->position().x;
  // Plain loops, since the compiler behind clang-tidy cannot iterate the standard views.
  const auto isOutOfRow = [=](const Seat& seat) { return seat.isRaised != raised; };

  // Neighbours first share the overlap between them; then the walls push back from each side.
  Seat* previous = nullptr;
  for (Seat& seat : seats) {
    if (isOutOfRow(seat)) continue;
    if (previous) {
      const float needed = (previous->size.x + seat.size.x) / 2 + gap;
      previous->place.x -= std::max(0.f, needed - (seat.place.x - previous->place.x)) / 2;
    }
    previous = &seat;
  }
  float edge = floorX - reach;
  for (Seat& seat : seats) {
    if (isOutOfRow(seat)) continue;
    seat.place.x = std::max(seat.place.x, edge + seat.size.x / 2);
    edge = seat.place.x + seat.size.x / 2 + gap;
  }
  edge = floorX + reach;
  for (auto seat = seats.rbegin(); seat != seats.rend(); ++seat) {
    if (isOutOfRow(*seat)) continue;
    seat->place.x = std::min(seat->place.x, edge - seat->size.x / 2);
    edge = seat->place.x - seat->size.x / 2 - gap;
  }
}

void BadgeLayout::stepOverOthers(Seat& carried) const {
  const Ref<Camera> camera = Camera::main();
  const Vec2 lowest = Vec2(camera->screenToWorld({0, 0})) + carried.size / 2.f;
  const Vec2 highest = Vec2(camera->screenToWorld(Screen::size())) - carried.size / 2.f;
  carried.place = glm::clamp(carried.place, lowest, highest);

  const auto isInTheWay = [&](const Seat& other) {
    const Vec2 clearance =
        glm::abs(other.place - carried.place) - (other.size + carried.size) / 2.f;
    return other.floor && clearance.x < 0 && clearance.y < 0;
  };
  for (auto other = std::ranges::find_if(seats_, isInTheWay); other != seats_.end();
       other = std::ranges::find_if(seats_, isInTheWay)) {
    carried.place.y = other->place.y + (other->size.y + carried.size.y) / 2 + gap;
  }
}

}  // namespace scenes
