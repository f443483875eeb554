#pragma once

#include "engine/animation/Rig.h"

#include <vector>

namespace engine {

/// Works out where a pose puts a rig's bones, bending the limbs that reach for something.
class Skeleton final {
 public:
  explicit Skeleton(const Rig& rig) : rig_(rig), joints_(rig.bones.size()) {}

  /// Writes the angles of the reaching limbs into the pose.
  void solve(RigPose& pose);
  /// A bone's angle against its parent in the pose last solved, in degrees.
  float localAngle(int bone) const;

 private:
  /// In the figure's own space, scales left out.
  struct Joint {
    Vec2 position{0};
    float angle = 0;
  };

  Joint joint(int bone) const { return bone == noIndex ? Joint{} : joints_[bone]; }
  void place(const RigPose& pose, int firstBone);
  void bend(const Rig::Reach& limb, float strength, RigPose& pose);

  const Rig& rig_;
  std::vector<Joint> joints_;
};

}  // namespace engine
