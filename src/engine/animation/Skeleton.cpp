/*
 * Places the bones of a pose in the figure's own space, then bends the reaching limbs towards
 * their targets. Bones come after those they depend on, so one pass along the list places them,
 * and a changed bone needs a new pass only from there on. Reaches run in order, each starting from
 * the places that the one before it left.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>

namespace engine {
namespace {

Vec2 turned(Vec2 v, float degrees) {
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float direction(Vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }

/// The angle between a triangle's sides `a` and `b`: straight or folded if the sides cannot meet.
float cornerAngle(float a, float b, float opposite) {
  // The law of cosines: sides 3 and 4 opposite 5 give 0, so 90 degrees. The floor keeps a side of
  // no length from dividing by zero.
  const float cos = (a * a + b * b - opposite * opposite) / std::max(2 * a * b, 1e-6f);
  return glm::degrees(std::acos(std::clamp(cos, -1.f, 1.f)));
}

}  // namespace

void Skeleton::solve(RigPose& pose) {
  place(pose, 0);
  for (std::size_t i = 0; i < rig_.reaches.size(); ++i) {
    if (pose.reaches[i] > 0) bend(rig_.reaches[i], pose.reaches[i], pose);
  }
}

float Skeleton::localAngle(int bone) const {
  return joints_[bone].angle - joint(rig_.bones[bone].parent).angle;
}

void Skeleton::place(const RigPose& pose, int firstBone) {
  for (std::size_t i = firstBone; i < joints_.size(); ++i) {
    const Rig::Bone& bone = rig_.bones[i];
    const Joint parent = joint(bone.parent);
    joints_[i] = {parent.position + turned(bone.at + pose.bones[i].offset, parent.angle),
                  joint(bone.turnsWith).angle + pose.bones[i].angle};
  }
}

void Skeleton::bend(const Rig::Reach& limb, float strength, RigPose& pose) {
  const Vec2 root = joints_[limb.upper].position;
  const Vec2 upper = joints_[limb.lower].position - root;
  const Vec2 lower = joints_[limb.end].position - joints_[limb.lower].position;
  const Vec2 span = joints_[limb.target].position - root;

  const float lift = cornerAngle(glm::length(upper), glm::length(span), glm::length(lower));
  const float upperTurn = shortestTurn(direction(span) + limb.bend * lift - direction(upper));
  // Aims the lower bone at the target from where the middle joint lands after the upper turn.
  const float lowerTurn =
      shortestTurn(direction(span - turned(upper, upperTurn)) - direction(lower));

  // A lower bone that turns with the upper one is already carried along: for turns of 30 and 50 it
  // needs only 20 more.
  const bool lowerFollows = rig_.bones[limb.lower].turnsWith == limb.upper;
  pose.bones[limb.upper].angle += strength * upperTurn;
  pose.bones[limb.lower].angle +=
      strength * (lowerFollows ? shortestTurn(lowerTurn - upperTurn) : lowerTurn);
  place(pose, limb.upper);
}

}  // namespace engine
