/*
 * Flies a target to its destination frame by frame, as a jump or as a throw. Each kind has its own
 * handle, progress and flag, so one of each can run at once. Starting another of the same kind
 * stops the first, whose arrival action is then not raised.
 */
#include "level/hazards/SkillsGun.h"

#include "ui/Arcs.h"

namespace game {
namespace {

void arrive(ObjectRef target, Vec3 destination, const Action& event) {
  // The last step may overshoot, so the target is put exactly in place before the action runs.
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
  // Taken after the delay, so the arc starts from wherever the target is by then.
  const Arcs::Path path{jump.target->position(), jump.destination, jump.maxOffset};
  while (jumpProgress_ <= 1) {
    jumpProgress_ = Arcs::advanceJump(jumpProgress_, jump.time);
    Arcs::moveFacingForward(*jump.target, Arcs::jumpPosition(path, jumpProgress_, jump.type));
    co_await nextFrame();
  }
  isStartJump = false;
  arrive(jump.target, jump.destination, jump.e);
  if (!jump.isDontDestroy) jump.target->destroy();
}

Sequence SkillsGun::throwing(ThrowDef toss) {
  const Arcs::Path path{toss.target->position(), toss.destination, toss.maxOffset};
  const Vec3 restScale = toss.target->localScale();
  while (throwProgress_ <= 1) {
    throwProgress_ = Arcs::advanceThrow(throwProgress_, toss.time);
    toss.target->setPosition(path.at(throwProgress_));
    toss.target->setLocalScale(restScale * Arcs::throwScale(path, throwProgress_));
    co_await nextFrame();
  }
  // Restored before arrive, so that the action finds the target at its own scale.
  toss.target->setLocalScale(restScale);
  isStartThrow = false;
  arrive(toss.target, toss.destination, toss.e);
  toss.target->destroy();
}

}  // namespace game
