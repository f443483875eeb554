#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// x points right, y up and z away from the camera. Vectors start out as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The rotation by Euler angles in degrees, applied about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// The inverse of fromEuler, each angle in [0, 360).
Vec3 toEuler(Quat rotation);

/// The shortest rotation that turns one direction into another; none if either is zero.
Quat rotationBetween(Vec3 from, Vec3 to);

/// The unit vector along `v`, or zero when `v` is no longer than 0.00001.
template <class Vector>
Vector normalizedOrZero(Vector v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vector(0.f);
}

/// The nearest integer, halves going to the even one. Saturates.
int roundToInt(float value);

/// `value` held inside the 32-bit range.
constexpr int saturate(long long value) {
  constexpr long long highest = 2147483647;
  return static_cast<int>(value > highest ? highest : value < -highest - 1 ? -highest - 1 : value);
}

}  // namespace engine
