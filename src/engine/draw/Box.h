#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An upright rectangle, y up.
struct Box {
  Vec2 min;
  Vec2 max;

  static Box around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.f; }
  /// The point at these shares of its size from the bottom left.
  Vec2 at(Vec2 shares) const { return min + size() * shares; }

  /// Also true when a corner is not a number.
  bool isEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Box intersection(const Box& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Box grown(float margin) const { return {min - margin, max + margin}; }

  bool operator==(const Box&) const = default;
};

}  // namespace engine
