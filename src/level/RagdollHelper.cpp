/*
 * Hands a character's bones to physics when it falls and blends them back into its animation when
 * it gets up. Falling only stops the animator and frees the bodies. Getting up records the fallen
 * pose in world space, restarts the animator and leaves the rest to lateUpdate, which first holds
 * that pose while the root moves under the hips and then fades it out. The state decides which of
 * these steps may run, so a repeated call to either switch does nothing.
 */
#include "level/RagdollHelper.h"

#include "level/PhysicsLayers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace game {
namespace {

Vec3 alongGround(Vec3 direction) { return normalizedOrZero(Vec3(direction.x, 0, direction.z)); }

}  // namespace

void RagdollHelper::whenStarted() {
  if (state_ == RagdollState::animated) setKinematic(true);
  for (const ObjectRef part : object().hierarchy()) bodyParts_.push_back({.transform = part});
  if (const Ref<Animator> own = object().get<Animator>()) anim = own;
}

void RagdollHelper::setKinematic(bool newValue) {
  for (const Ref<Body> body : object().getAllInChildren<Body>()) {
    // Bodies on this layer keep whatever setting they have, in both directions.
    if (body->object().layer != PhysicsLayer::kUnswitched) body->setKinematic(newValue);
  }
}

void RagdollHelper::setRagdolledTrue() {
  if (state_ == RagdollState::ragdolled) return;
  anim->setEnabled(false);  // first, for it leaves the bones in the pose that they fall from
  setKinematic(false);
  state_ = RagdollState::ragdolled;
}

void RagdollHelper::setRagdolledFalse() {
  if (state_ != RagdollState::ragdolled) return;
  setKinematic(true);
  ragdollingEndTime_ = Time::now();
  state_ = RagdollState::blendToAnim;

  // A dropped weapon is no longer part of the body.
  std::erase_if(bodyParts_, [this](const BodyPart& part) {
    // Entries with no object go too, since the loop below dereferences each one.
    return !part.transform || !part.transform->isInside(object());
  });
  for (BodyPart& part : bodyParts_) {
    part.storedPosition = part.transform->position();
    part.storedRotation = part.transform->rotation();
  }
  const ObjectRef hips = anim->bone(Bone::Hips);
  ragdolledHipPosition_ = hips->position();
  ragdolledHeadPosition_ = anim->bone(Bone::Head)->position();
  ragdolledFeetPosition_ = feetPosition();
  const bool liesOnBack = (hips->rotation() * Vec3(1, 0, 0)).y > 0;  // a figure faces +x

  anim->setEnabled(true);  // last, for it poses the bones whenever they are asked for
  anim->setBool(liesOnBack ? "GetUpFromBack" : "GetUpFromBelly", true);
}

void RagdollHelper::lateUpdate() {
  if (state_ != RagdollState::blendToAnim) return;
  anim->pose();
  // With a transition of 0.05 s and a blend of 0.5 s, 0.3 s after the fall ends this is 0.25 and
  // the fallen pose weighs 0.5. A blend time of 0 ends at the first positive value, so nothing is
  // divided by 0.
  const float blendedFor =
      static_cast<float>(Time::now() - ragdollingEndTime_) - animToGetUpTransitionTime;
  const bool isHeld = blendedFor <= 0;
  // Before the blend, because moving the root carries the bones along and blendPose then puts them
  // back at their stored world pose.
  if (isHeld) moveRootUnderHips();

  const bool isOver = !isHeld && blendedFor >= ragdollToAnimBlendTime;
  if (isOver) {
    state_ = RagdollState::animated;
  } else {
    blendPose(isHeld ? 1 : 1 - blendedFor / ragdollToAnimBlendTime);
  }
}

Vec3 RagdollHelper::feetPosition() const {
  return (anim->bone(Bone::LeftFoot)->position() + anim->bone(Bone::RightFoot)->position()) / 2.f;
}

void RagdollHelper::moveRootUnderHips() {
  // The highest hit outside the character counts, and never less than height 0, which also serves
  // when nothing is hit.
  float ground = 0;
  for (const RayHit& hit : Physics::raycastAll(ragdolledHipPosition_, {0, -1, 0})) {
    if (!hit.object->isInside(object())) ground = std::max(ground, hit.point.y);
  }
  object().setPosition({ragdolledHipPosition_.x, ground, ragdolledHipPosition_.z});

  const Vec3 fallen = alongGround(ragdolledHeadPosition_ - ragdolledFeetPosition_);
  const Vec3 animated = alongGround(anim->bone(Bone::Head)->position() - feetPosition());
  object().setRotation(object().rotation() * rotationBetween(animated, fallen));
}

void RagdollHelper::blendPose(float blend) {
  const ObjectRef hips = anim->bone(Bone::Hips);
  for (const auto& [part, position, rotation] : bodyParts_) {
    // Only the bones, which are posed afresh in each frame, can be pulled about and left no worse.
    if (!part || !part->isInside(*hips)) continue;
    // The hips alone are placed; the other bones follow by rotation, which keeps their distances.
    if (part == hips) part->setPosition(glm::mix(part->position(), position, blend));
    part->setRotation(glm::slerp(part->rotation(), rotation, blend));
  }
}

}  // namespace game
