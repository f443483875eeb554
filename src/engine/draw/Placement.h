#pragma once

#include "engine/draw/Box.h"

namespace engine {

/// Where a plane lands on the screen: its origin and its two unit axes, in pixels.
struct Placement {
  Vec2 origin;
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

  /// The point of the plane under a pixel; not a number when the plane is seen edge on.
  Vec2 pointUnder(Vec2 pixel) const {
    const Vec2 offset = pixel - origin;
    return Vec2(cross(offset, yAxis), cross(xAxis, offset)) / cross(xAxis, yAxis);
  }

  /// The placement of a plane that lies in this one.
  Placement operator*(const Placement& inner) const {
    return {(*this)(inner.origin), xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y};
  }

  Box bounds(const Box& box) const {
    return Box::around((*this)(box.centre()),
                       glm::abs(xAxis * box.size().x) + glm::abs(yAxis * box.size().y));
  }

  /// Pixels to a unit, along each axis.
  Vec2 scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
  bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

  static float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
};

}  // namespace engine
