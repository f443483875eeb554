/*
 * Steps a curved flight forward and turns its progress into a position or a scale. Nothing is
 * stored here: an advance function returns the next progress, which the caller passes back in on
 * the following frame together with the same path.
 */
#include "ui/Arcs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::Arcs {
namespace {

/// A flight without a duration is over in one frame.
float advance(float progress, float pace, float time) {
  return time > 0 ? progress + Time::delta() * pace / time : 2;
}

}  // namespace

Vec3 Path::at(float progress) const {
  return start + (destination - start) * std::clamp(progress, 0.f, 1.f);
}

float Path::bulge(float progress) const {
  return maxOffset * std::sin(std::numbers::pi_v<float> * progress);
}

float advanceJump(float progress, float time) {
  return advance(progress, std::sqrt(progress) + 1, time);
}

// The pace climbs from 1 to 1.25 at the midpoint, falls back to 1 just past it and ends near 1.71.
float advanceThrow(float progress, float time) {
  const float gain = progress <= 0.5f ? progress * progress : std::sqrt(progress - 0.5f);
  return advance(progress, gain + 1, time);
}

Vec3 jumpPosition(const Path& path, float progress, int type) {
  const Vec3 vertical{0, path.start.y > path.destination.y ? -1 : 1, 0};
  const Vec3 horizontal{path.start.x > path.destination.x ? 1 : -1, 0, 0};
  // Past progress 1 the sine turns negative, so with a positive `maxOffset` the floor of 0 holds
  // the object at its destination.
  return path.at(progress) +
         (type == 0 ? vertical : horizontal) * std::max(0.f, path.bulge(progress));
}

float throwScale(const Path& path, float progress) {
  // With a `maxOffset` of 0.5 the factor is 1 at the start, 1.25 at a quarter and 1.5 halfway.
  return 1 + path.maxOffset * (1 - 2 * std::abs(progress - 0.5f));
}

void moveFacingForward(Object& object, Vec3 position) {
  // Taken before the move, from the new position to the old. A step to the right gives 180
  // degrees, and the 90 added below makes 270, which points the top right.
  const Vec2 back = object.position() - position;
  const float degrees = glm::length(back) < 1e-15f ? 0 : glm::degrees(std::atan2(back.y, back.x));
  object.setPosition(position);
  object.setLocalEulerAngles({0, 0, degrees + 90});
}

}  // namespace game::Arcs
