#include "level/hazards/SkillsGun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

/// The progress made in this frame. A flight of no time ends with its first.
float advance(float pace, float time) { return time > 0 ? Time::delta() * pace / time : 2; }

Vec3 along(Vec3 from, Vec3 to, float progress) {
  return glm::mix(from, to, std::clamp(progress, 0.f, 1.f));
}

Vec3 bulgeDirection(Vec3 from, const SkillsGun::JumpDef& jump) {
  if (jump.type == 0) return {0, from.y <= jump.destination.y ? 1 : -1, 0};
  return {from.x > jump.destination.x ? 1 : -1, 0, 0};
}

/// Moves the object and turns its top to the way it went.
void steerTo(ObjectRef target, Vec3 position) {
  const Vec2 wake = target->position() - position;
  const float angle = glm::length(wake) < 1e-15f ? 0 : glm::degrees(std::atan2(wake.y, wake.x));
  target->setPosition(position);
  target->setLocalEulerAngles({0, 0, angle + 90});
}

void arrive(ObjectRef target, Vec3 destination, const Action& event) {
  target->setPosition(destination);
  if (event) Errors::contain("the end of a flight", event);
}

}  // namespace

void SkillsGun::Jump(JumpDef jump) {
  activeJumpCoroutine.stop();
  jumpProgress_ = 0;
  activeJumpCoroutine = start(jumping(std::move(jump)));
  isStartJump = true;
}

void SkillsGun::Throw(ThrowDef toss) {
  activeThrowCoroutine.stop();
  throwProgress_ = 0;
  activeThrowCoroutine = start(throwing(std::move(toss)));
  isStartThrow = true;
}

Sequence SkillsGun::jumping(JumpDef jump) {
  co_await seconds(jump.delayTime);
  const Vec3 from = jump.target->position();
  const Vec3 bulge = bulgeDirection(from, jump);
  while (jumpProgress_ <= 1) {
    jumpProgress_ += advance(std::sqrt(jumpProgress_) + 1, jump.time);
    const float arc = std::sin(std::min(jumpProgress_, 1.f) * std::numbers::pi_v<float>);
    const float offset = std::max(0.f, jump.maxOffset * arc);
    steerTo(jump.target, along(from, jump.destination, jumpProgress_) + bulge * offset);
    co_await nextFrame();
  }
  isStartJump = false;
  arrive(jump.target, jump.destination, jump.e);
  if (!jump.isDontDestroy) jump.target->destroy();
}

Sequence SkillsGun::throwing(ThrowDef toss) {
  const Vec3 from = toss.target->position();
  const Vec3 restScale = toss.target->localScale();
  float& progress = throwProgress_;
  while (progress <= 1) {
    const float pace = progress <= 0.5f ? progress * progress + 1 : std::sqrt(progress - 0.5f) + 1;
    progress += advance(pace, toss.time);
    const float swell = 1 - 2 * std::abs(progress - 0.5f);
    toss.target->setPosition(along(from, toss.destination, progress));
    toss.target->setLocalScale(restScale * (1 + toss.maxOffset * swell));
    co_await nextFrame();
  }
  toss.target->setLocalScale(restScale);
  isStartThrow = false;
  arrive(toss.target, toss.destination, toss.e);
  toss.target->destroy();
}

}  // namespace game
