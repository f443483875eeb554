#pragma once

#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"

#include <coroutine>
#include <cstdint>

namespace engine {

/// A started sequence: who it belongs to and what it is waiting for.
struct Task final : Tracked {
  enum class Kind { Sequence, DelayedCall };

  Task(Sequence started, Kind taskKind, Component& taskOwner, Lifetime taskScope);

  /// Stopping is only a mark, or a change in the owner, that is noticed here. So it is safe at any
  /// moment, and the coroutine is destroyed when it is certain not to be running.
  bool isAlive() const;
  bool isDue() const;
  void beginWait(Wait wait, std::coroutine_handle<> waiting);
  /// Runs to the next wait or to the end, and reports a failure.
  void resume();

  Wait::Kind waitKind = Wait::Kind::Seconds;
  bool stopped = false;

 private:
  std::uint32_t ownerEpoch() const;

  Sequence sequence_;
  std::coroutine_handle<> innermost_;
  Kind kind_;
  Ref<Component> owner_;
  Lifetime scope_;
  std::uint32_t epoch_;
  std::uint64_t waitFrame_ = 0;
  double wakeTime_ = 0;
};

}  // namespace engine
