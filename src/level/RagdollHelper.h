#pragma once

#include "data/Prelude.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

/// On a character's root: hands its bones over to physics, and blends them back when it gets up.
class RagdollHelper final : public Component {
 public:
  enum class RagdollState { animated, ragdolled, blendToAnim };

  float ragdollToAnimBlendTime = 0;  ///< Seconds.
  /// Seconds for which the fallen pose is held while the root is moved under it.
  float animToGetUpTransitionTime = 0.05f;
  Ref<Animator> anim;

  RagdollState state() const { return state_; }
  /// Also while it is getting up.
  bool ragdolled() const { return state_ != RagdollState::animated; }
  void setRagdolled(bool isLimp) { isLimp ? setRagdolledTrue() : setRagdolledFalse(); }
  void setRagdolledTrue();
  void setRagdolledFalse();

 private:
  /// The pose that it fell into, in world space.
  struct BodyPart {
    ObjectRef transform;
    Vec3 storedPosition{0};
    Quat storedRotation{1, 0, 0, 0};
  };

  void whenStarted() override;
  void lateUpdate() override;

  void setKinematic(bool newValue);
  Vec3 feetPosition() const;
  void moveRootUnderHips();
  void blendPose(float blend);

  RagdollState state_ = RagdollState::animated;
  double ragdollingEndTime_ = -100;
  Vec3 ragdolledHipPosition_{0};
  Vec3 ragdolledHeadPosition_{0};
  Vec3 ragdolledFeetPosition_{0};
  std::vector<BodyPart> bodyParts_;
};

}  // namespace game
