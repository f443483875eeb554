/*
 * Finds the pose between two keys and blends one pose into another, both by moving bones and
 * reaches part of the way to a goal. Items are not blended: they stay as the starting pose had
 * them.
 */
#include "engine/animation/RigPose.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

template <class Turn>
void moveTowards(const RigPose& goal, float share, RigPose& pose, Turn turn) {
  for (std::size_t i = 0; i < pose.bones.size(); ++i) {
    BonePose& bone = pose.bones[i];
    bone.angle += turn(goal.bones[i].angle - bone.angle) * share;
    bone.offset = glm::mix(bone.offset, goal.bones[i].offset, share);
    bone.scale = glm::mix(bone.scale, goal.bones[i].scale, share);
  }
  for (std::size_t i = 0; i < pose.reaches.size(); ++i) {
    pose.reaches[i] = std::clamp(std::lerp(pose.reaches[i], goal.reaches[i], share), 0.f, 1.f);
  }
}

}  // namespace

void samplePose(std::span<const RigKey> keys, float time, RigPose& pose) {
  // The first key is at 0, so after the clamp there is a key before this one. Of several keys at
  // one time, the last wins.
  const auto next = std::ranges::upper_bound(keys, std::max(time, 0.f), {}, &RigKey::time);
  const RigKey& last = *std::prev(next);
  pose = last.pose;
  if (next == keys.end() || !next->arrival) return;
  const float progress = (time - last.time) / (next->time - last.time);
  moveTowards(next->pose, ease(*next->arrival, progress), pose, std::identity());
}

void blendPose(const RigPose& earlier, float share, RigPose& pose) {
  // A bone at 350 degrees with a goal of 10 turns by 20, not by -340.
  moveTowards(earlier, share, pose, shortestTurn);
}

float shortestTurn(float degrees) { return std::remainder(degrees, 360.f); }

}  // namespace engine
