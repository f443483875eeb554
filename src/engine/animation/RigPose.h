#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Stands for no bone, item or state wherever a rig holds the index of one.
inline constexpr int noIndex = -1;

struct BonePose {
  float angle = 0;  // degrees
  Vec2 offset{0};   // from the bone's place, in picture units
  Vec2 scale{1};
};

/// A value for everything that a rig animates, in the order of the rig's own lists. Poses of one
/// rig are all the same size, so copying one over another allocates nothing.
struct RigPose {
  std::vector<BonePose> bones;
  std::vector<float> reaches;  // strengths, from 0 to 1
  std::vector<int> items;      // the one that each slot shows
};

struct RigKey {
  float time = 0;               // seconds
  std::optional<Ease> arrival;  // none jumps to the pose when its time comes
  RigPose pose;
};

/// The pose at `time`. The keys are in order of time, and the first is at 0.
void samplePose(std::span<const RigKey> keys, float time, RigPose& pose);

/// Pulls `pose` back towards `earlier` by `share`. Bones turn the short way round, so that a
/// somersault is not unwound by the state that follows it.
void blendPose(const RigPose& earlier, float share, RigPose& pose);

/// The same turn as `degrees`, within half a circle of zero.
float shortestTurn(float degrees);

}  // namespace engine
