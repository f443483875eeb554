/*
 * Converts between an object's place in the hierarchy and the pose of a rigid body, and smooths
 * the motion between physics steps. Pose::of and applyTo are inverses of each other, provided that
 * both get the same local origin. A PoseTrack takes a pose from each step, and show applies a
 * blend of the last two.
 */
#include "engine/physics/Pose.h"

#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

namespace {

glm::mat3 mirroringOf(const Object& object) {
  glm::mat3 signs(1);
  for (int axis = 0; axis < 3; ++axis) signs[axis][axis] = object.localScale()[axis] < 0 ? -1 : 1;
  return signs;
}

}  // namespace

glm::mat3 axesOf(const Object& object) {
  const glm::mat3 local = glm::mat3_cast(object.localRotation()) * mirroringOf(object);
  return object.parent() ? axesOf(*object.parent()) * local : local;
}

Pose Pose::of(const Object& object, Vec3 localOrigin) {
  glm::mat3 axes = axesOf(object);
  // A mirrored set of axes is no rotation and has no quaternion. Turning x round makes it one, and
  // applyTo turns it back.
  if (glm::determinant(axes) < 0) axes[0] = -axes[0];
  return {object.toWorld(localOrigin), glm::normalize(glm::quat_cast(axes))};
}

void Pose::applyTo(Object& object, Vec3 localOrigin) const {
  const glm::mat3 parentAxes = axesOf(*object.parent());
  const glm::mat3 mirroring = mirroringOf(object);
  glm::mat3 axes = glm::mat3_cast(rotation);
  if (glm::determinant(parentAxes * mirroring) < 0) axes[0] = -axes[0];
  // The world axes are parent × rotation × mirroring. This solves for the rotation: the transpose
  // undoes the parent, and the mirroring, being its own inverse, undoes itself.
  object.setLocalRotation(
      glm::normalize(glm::quat_cast(glm::transpose(parentAxes) * axes * mirroring)));
  // Comes after the rotation, which moves the local origin about.
  object.translate(position - object.toWorld(localOrigin));
}

void PoseTrack::record(Pose pose) {
  previous_ = std::exchange(current_, pose);
  if (previous_ != current_) isSettled_ = false;
}

void PoseTrack::show(Object& object, Vec3 localOrigin) {
  if (isSettled_) return;
  // Set before the last blend is applied, so an object that has come to rest is still put exactly
  // in its final pose once.
  isSettled_ = previous_ == current_;
  // With half a step of time not yet simulated, the object is shown midway between the two poses.
  const float share =
      std::clamp(static_cast<float>(service<Clock>().unsimulated) / Time::physicsStep, 0.f, 1.f);
  const Pose blend{glm::mix(previous_.position, current_.position, share),
                   glm::slerp(previous_.rotation, current_.rotation, share)};
  blend.applyTo(object, localOrigin);
}

}  // namespace engine
