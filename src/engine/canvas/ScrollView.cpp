/*
 * Scrolls content by the distance dragged in a frame and lets it glide on after release. grab(),
 * drag() and letGo() just record state; update() turns that into an offset, and scrollTo() clamps
 * it, moves the content and writes the bar. The bar places its handle later, in lateUpdate().
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/PointerRouter.h"
#include "engine/core/Time.h"
#include "engine/draw/Appearance.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How fast a flung view slows down, and how fast its speed follows the finger's: a second.
constexpr float friction = 4;
constexpr float grip = 25;
/// Local units a second, below which it stops.
constexpr float slowest = 5;

}  // namespace

void ScrollBar::lateUpdate() {
  const Ref<Rect> track = object().get<Rect>();
  if (!handle || !track) return;
  Vec3 position = handle->object().localPosition();
  // The handle's edges, not its pivot, meet the track's ends: a track from -50 to 50 and a handle
  // from -10 to 10 give -40 to 40.
  position.y = std::lerp(track->min().y - handle->min().y, track->max().y - handle->max().y,
                         std::clamp(value, 0.f, 1.f));
  handle->object().setLocalPosition(position);
}

void ScrollView::whenEnabled() {
  service<PointerRouter>();
  held_ = false;
  velocity_ = 0;
}

void ScrollView::update() {
  if (!content) return;
  float offset = content->anchoredPosition().y;
  const float seconds = Time::realDelta();
  // A value that differs from the last one written by scrollTo() was set from elsewhere, and it
  // overrides both dragging and gliding.
  if (bar && bar->value != barValue_) {
    offset = (1 - bar->value) * travel();
    velocity_ = 0;
  } else if (held_) {
    offset += dragged_;
    if (seconds > 0)
      velocity_ = std::lerp(dragged_ / seconds, velocity_, std::exp(-grip * seconds));
  } else {
    velocity_ = std::abs(velocity_) < slowest ? 0 : velocity_ * std::exp(-friction * seconds);
    // Movement that arrived before a release in the same frame still counts.
    offset += dragged_ + velocity_ * seconds;
  }
  dragged_ = 0;
  scrollTo(offset);
}

void ScrollView::describe(Appearance& appearance) const {
  appearance.takesPointer = true;
  appearance.clips = true;
}

float ScrollView::travel() const {
  const Ref<Rect> window = object().get<Rect>();
  return content && window ? std::max(content->size().y - window->size().y, 0.f) : 0;
}

void ScrollView::scrollTo(float offset) {
  const float most = travel();
  const Vec2 before = content->anchoredPosition();
  const float after = std::clamp(offset, 0.f, most);
  if (after != before.y) content->setAnchoredPosition({before.x, after});
  // With nothing to scroll the bar rests at 1, which also avoids dividing by zero.
  if (bar) barValue_ = bar->value = most > 0 ? 1 - after / most : 1;
}

void ScrollView::grab() {
  held_ = true;
  velocity_ = 0;
}

void ScrollView::drag(float distance) { dragged_ += distance; }

}  // namespace engine
