/*
 * Implements a button's sinking animation and the search for buttons that a tap can reach.
 * PointerRouter drives the press through setHeld(), which records only the depth and time of the
 * change; sinking() computes the current depth from those. reachable() tests sample points with
 * the same handler lookup that the router uses for a real press.
 */
#include "engine/canvas/Button.h"

#include "engine/canvas/PointerRouter.h"
#include "engine/core/Time.h"
#include "engine/draw/Appearance.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Seconds.
constexpr float sinkTime = 0.05f;
constexpr float riseTime = 0.22f;

/// Where a partly covered button is tried, as shares of its size: the middle first.
constexpr std::array probes{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

std::optional<Vec2> findOpenPoint(const DrawList& list, const DrawItem& item, Ref<Button> button) {
  const Box seen = item.placement.bounds(*item.area).intersection(item.clip);
  if (seen.isEmpty()) return std::nullopt;
  for (const float y : probes) {
    for (const float x : probes) {
      const Vec2 point = seen.at({x, y});
      const DrawItem* top = list.topmostUnder(point);
      // The topmost object must belong to this item and also resolve to this button, so a nested
      // button or trigger that would take the tap rules the point out.
      if (top && top->object->isInside(*item.object) &&
          PointerRouter::Handlers::of(top->object).button == button) {
        return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

Button::Button(std::string buttonName) : name(std::move(buttonName)) {}

std::vector<Button::Reachable> Button::reachable() {
  DrawList list;
  list.gatherScreen(DrawList::Purpose::Pointer);
  std::vector<Reachable> buttons;
  for (const DrawItem& item : list.itemsInHierarchyOrder()) {
    const Ref<Button> button = item.graphic ? nullptr : item.object->get<Button>();
    if (!button || !button->interactable) continue;
    if (const auto point = findOpenPoint(list, item, button)) buttons.push_back({button, *point});
  }
  return buttons;
}

float Button::sinking() const {
  const auto elapsed = static_cast<float>(Time::realNow() - changedAt_);
  if (held_) return std::min(sinkingAtChange_ + elapsed / sinkTime, 1.f);
  if (elapsed >= riseTime) return 0;
  const float progress = elapsed / riseTime;
  // A cosine over 270 degrees under a linear fade: from 1, it crosses 0 a third of the way, is at
  // about -0.33 after two thirds and ends at 0.
  return sinkingAtChange_ * (1 - progress) * std::cos(glm::radians(270 * progress));
}

void Button::whenEnabled() {
  service<PointerRouter>();
  held_ = false;
  // With a depth of 0 the rise stays at 0 whatever changedAt_ holds, so a button disabled while
  // pressed comes back at rest.
  sinkingAtChange_ = 0;
}

void Button::describe(Appearance& appearance) const {
  appearance.button = this;
  appearance.takesPointer = true;
}

void Button::setHeld(bool held) {
  // Repeated calls during a drag must not restart the movement.
  if (held == held_) return;
  // Even the quickest tap is seen: the button always rises from the very bottom.
  sinkingAtChange_ = held ? sinking() : 1;
  // Set only after sinking() has been read, which depends on the old time and state.
  changedAt_ = Time::realNow();
  held_ = held;
}

}  // namespace engine
