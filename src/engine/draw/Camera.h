#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// An orthographic view along +z from its object's position. It sees every depth.
class Camera final : public Component {
 public:
  /// VertexLit is the cheapest way to draw, for slow devices.
  enum class RenderingPath { Forward, VertexLit };

  /// The first live camera that draws to the screen, or none.
  static Ref<Camera> main();

  float orthographicSize = 5;  // half the height in view, in world units
  float fieldOfView = 60;      // vertical, in degrees; an orthographic view does not use it
  Color background{0, 0, 0};
  RenderingPath renderingPath = RenderingPath::Forward;

  /// The z of the result is the camera's own.
  Vec3 screenToWorld(Vec2 screenPosition) const;
  Vec2 worldToScreen(Vec3 worldPosition) const;
};

}  // namespace engine
