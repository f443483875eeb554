/*
 * Moves a component through its life by three facts: whether it was created, whether it is enabled
 * and whether its object is active in the hierarchy. Creation comes first, liveness is then worked
 * out from all three, and retiring disables before it destroys. Sequences and delayed calls go to
 * the Scheduler as tasks tied to the component.
 */
#include "engine/scene/Component.h"

#include "engine/core/Errors.h"
#include "engine/core/Services.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sequence/Scheduler.h"

namespace engine {

namespace {

Sequence callLater(float delay, Action action) {
  co_await seconds(delay);
  action();
}

}  // namespace

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  refreshLiveness();
}

void Component::destroy() {
  if (!std::exchange(doomed_, true)) service<World>().doom(*this);
}

SequenceHandle Component::start(Sequence sequence, Lifetime scope) {
  if (!object_->isActiveInHierarchy()) return {};
  return service<Scheduler>().start(
      std::make_unique<Task>(std::move(sequence), Task::Kind::Sequence, *this, scope));
}

SequenceHandle Component::after(float delay, Action action, Lifetime scope) {
  return service<Scheduler>().start(std::make_unique<Task>(callLater(delay, std::move(action)),
                                                           Task::Kind::DelayedCall, *this, scope));
}

void Component::create() {
  if (created_ || !object_->isActiveInHierarchy()) return;
  created_ = true;
  Errors::contain(object_->name, [this] { whenCreated(); });
}

void Component::refreshLiveness() {
  const bool live = created_ && enabled_ && object_->isActiveInHierarchy();
  if (live == live_) return;
  // Set before the hook runs, so that a hook calling setEnabled() is compared with the new state.
  live_ = live;
  if (live) service<World>().enlist(*this);
  Errors::contain(object_->name, [&] { live ? whenEnabled() : whenDisabled(); });
}

// Disabling first puts whenDisabled() before whenDestroyed(); a component that was never created
// hears neither.
void Component::retire() {
  setEnabled(false);
  if (!std::exchange(created_, false)) return;
  Errors::contain(object_->name, [this] { whenDestroyed(); });
}

}  // namespace engine
