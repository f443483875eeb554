#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float wrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  constexpr float noise = 1e-4f;
  return degrees < -noise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat fromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  const Quat aboutZ = glm::angleAxis(angles.z, Vec3(0, 0, 1));
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 toEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  const float x = std::asin(sinX);
  // Looking straight up or down, y and z turn about the same axis: give it all to y.
  if (std::abs(sinX) > 0.999999f) {
    return {wrapDegrees(x), wrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  }
  return {wrapDegrees(x), wrapDegrees(std::atan2(m[2][0], m[2][2])),
          wrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat rotationBetween(Vec3 from, Vec3 to) {
  from = normalizedOrZero(from);
  to = normalizedOrZero(to);
  const float cosine = glm::dot(from, to);
  if (cosine > -0.99999f) return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
  // Opposite directions: any axis across them will do, and the most upright keeps a figure
  // standing.
  const Vec3 helper = std::abs(from.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
  return {0, glm::normalize(helper - from * glm::dot(helper, from))};
}

int roundToInt(float value) {
  if (std::isnan(value)) return 0;
  return saturate(std::llrint(std::clamp(value, -4e9f, 4e9f)));
}

}  // namespace engine
