#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <limits>
#include <vector>

namespace engine {

struct RayHit {
  ObjectRef object;
  Vec3 point;
  float distance = 0;
};

/// The 3D world. It is only stepped while a body is moving in it.
struct Physics {
  static Vec3 gravity();  // starts as (0, -9.81, 0)
  static void setGravity(Vec3 gravity);

  /// Every layer starts out colliding with every other.
  static void setLayersCollide(int layerA, int layerB, bool collide);

  /// Every solid collider along the ray, nearest first.
  static std::vector<RayHit> raycastAll(Vec3 origin, Vec3 direction,
                                        float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
