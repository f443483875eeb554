/*
 * Carries one coroutine from wait to wait on behalf of a component. While resume() runs,
 * runningTask names the task, so that a Wait awaited at any depth of nested sequences can record
 * its handle and wake time there. isDue() reads that record, and isAlive() compares the task with
 * its owner, scope and stop mark.
 */
#include "engine/sequence/Task.h"

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/Services.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

/// Sequences start one another, so this is the top of a stack that lives in Task::resume.
Task* runningTask = nullptr;

double timeOn(Wait::Kind kind, const Clock& clock) {
  return kind == Wait::Kind::RealSeconds ? clock.realNow : clock.now;
}

}  // namespace

Task::Task(Sequence started, Kind taskKind, Component& taskOwner, Lifetime taskScope)
    : sequence_(std::move(started)),
      innermost_(sequence_.coroutine_),
      kind_(taskKind),
      owner_(taskOwner),
      scope_(taskScope),
      epoch_(ownerEpoch()) {}

// The task keeps the value from its start. When the owner's counter changes, all its earlier tasks
// of that kind are dead at once.
std::uint32_t Task::ownerEpoch() const {
  return kind_ == Kind::Sequence ? owner_->sequenceEpoch_ : owner_->delayedCallEpoch_;
}

bool Task::isAlive() const {
  // The owner is tested before ownerEpoch(), which reads through it.
  return !stopped && owner_ && !scope_.expired() && epoch_ == ownerEpoch();
}

bool Task::isDue() const {
  if (waitKind == Wait::Kind::PhysicsStep || waitKind == Wait::Kind::EndOfFrame) return true;
  const Clock& clock = service<Clock>();
  // The frame test makes a wait of zero last until the next frame.
  return clock.frame > waitFrame_ && timeOn(waitKind, clock) + timeTolerance >= wakeTime_;
}

void Task::beginWait(Wait wait, std::coroutine_handle<> waiting) {
  const Clock& clock = service<Clock>();
  innermost_ = waiting;
  waitKind = wait.kind;
  waitFrame_ = clock.frame;
  wakeTime_ = timeOn(wait.kind, clock) + (wait.duration > 0 ? wait.duration : 0);
}

void Task::resume() {
  // If sequence A starts B, B's resume() puts A back afterwards, so that A's next wait is recorded
  // in A.
  Task* const outer = std::exchange(runningTask, this);
  innermost_.resume();
  runningTask = outer;

  // The outermost coroutine is asked, since an inner one that finishes passes control to its
  // caller within the same resume().
  if (!sequence_.coroutine_.done()) return;
  stopped = true;
  try {
    // Rethrows what the coroutine stored when it failed, if anything.
    sequence_.await_resume();
  } catch (...) {
    const char* what = kind_ == Kind::Sequence ? "a sequence of " : "a delayed call of ";
    Errors::reportCurrent(what + owner_->object().name);
  }
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  runningTask->beginWait(*this, waiting);
}

bool SequenceHandle::isRunning() const { return task_ && task_->isAlive(); }

void SequenceHandle::stop() const {
  if (task_) task_->stopped = true;
}

}  // namespace engine
