/*
 * Queues actions with a due time and runs those due when a frame begins.
 */
#include "platform/local/LaterCalls.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"

#include <utility>

namespace platform {

void LaterCalls::post(engine::Action action, float delay) {
  engine::service<LaterCalls>().calls_.push_back(
      {engine::Time::realNow() + delay, std::move(action)});
}

void LaterCalls::beginFrame() {
  // The queue is emptied first, so an action may post again without disturbing this loop.
  for (Call& call : std::exchange(calls_, {})) {
    if (call.due <= engine::Time::realNow()) {
      engine::Errors::contain("a service's answer", call.action);
    } else {
      calls_.push_back(std::move(call));
    }
  }
}

}  // namespace platform
