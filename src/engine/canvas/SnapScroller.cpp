/*
 * Moves a panel so that the selected element eases onto a mark, and shrinks elements by their
 * distance from it. Dragging slides the panel and selects whichever element is nearest; after
 * release update() closes the remaining gap. Distances are measured afresh in the panel's local
 * space.
 */
#include "engine/canvas/SnapScroller.h"

#include "engine/canvas/EventTrigger.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float snapRate = 14;  // a second
}

void SnapScroller::start() {
  if (def_.elements.empty()) return;
  Object& panel = def_.panel->object();
  EventTrigger& trigger =
      panel.get<EventTrigger>() ? *panel.get<EventTrigger>() : panel.add<EventTrigger>();
  trigger.onPress.add(this, [this](const PointerEvent&) { isDragged_ = true; });
  trigger.onDrag.add(this, [this](const PointerEvent& event) { drag(event.delta); });
  trigger.onRelease.add(this, [this](const PointerEvent&) { isDragged_ = false; });
  snapTo(def_.startElement);
  slide(-distanceOf(selected_));
}

void SnapScroller::update() {
  if (def_.elements.empty()) return;
  // The exponential keeps the easing independent of the frame rate: at 14 a second, a frame of
  // 0.05 s covers about half of what is left.
  if (!isDragged_) slide(-distanceOf(selected_) * (1 - std::exp(-snapRate * Time::realDelta())));
  for (int i = 0; i < std::ssize(def_.elements); ++i) {
    const float scale = 1 - std::abs(distanceOf(i)) * def_.coefficient;
    def_.elements[i]->setLocalScale(Vec3(std::max(scale, def_.minCoefficient)));
  }
}

void SnapScroller::snapTo(int element) {
  // The lower bound is applied last, so an empty list gives 0 and not -1.
  selected_ = std::max(0, std::min(element, static_cast<int>(def_.elements.size()) - 1));
}

float SnapScroller::distanceOf(int element) const {
  const Vec3 mark = def_.panel->object().toLocal(def_.center->object().position());
  return (def_.elements[element]->localPosition() - mark)[static_cast<int>(def_.axis)];
}

void SnapScroller::slide(float distance) {
  Object& panel = def_.panel->object();
  Vec3 offset;
  offset[static_cast<int>(def_.axis)] = distance;
  panel.setPosition(panel.toWorld(offset));
}

void SnapScroller::drag(Vec2 screenDelta) {
  const auto onPanel = [this](Vec2 screen) {
    return def_.panel->object().toLocal(Camera::main()->screenToWorld(screen));
  };
  // Subtracting the converted screen origin leaves the movement alone, without the offsets of the
  // camera and the panel.
  slide((onPanel(screenDelta) - onPanel({}))[static_cast<int>(def_.axis)]);
  selectNearest();
}

void SnapScroller::selectNearest() {
  for (int i = 0; i < std::ssize(def_.elements); ++i) {
    // Strictly nearer, so a tie keeps the current selection.
    if (std::abs(distanceOf(i)) < std::abs(distanceOf(selected_))) selected_ = i;
  }
}

}  // namespace engine
