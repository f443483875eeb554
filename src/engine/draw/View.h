#pragma once

#include "engine/core/Math.h"

namespace engine {

/// What an orthographic camera sees.
struct View {
  Vec3 position;
  Quat rotation{1, 0, 0, 0};
  float halfHeight = 5;  // world units
  Vec2 size;             // pixels

  /// Pixels to a world unit.
  float zoom() const { return size.y / (2 * halfHeight); }

  /// The z of the result is the distance in front of the camera, in world units.
  Mat4 worldToPixels() const {
    const Mat4 toPixels =
        glm::scale(glm::translate(Mat4(1), Vec3(size / 2.f, 0)), {zoom(), zoom(), 1});
    return glm::translate(toPixels * glm::mat4_cast(glm::conjugate(rotation)), -position);
  }
};

}  // namespace engine
