/*
 * Hands each non-empty action of each group to the UIController's delayInvoke with the group's
 * delay.
 */
#include "ui/tween/CallEventDelayTime.h"

#include "ui/UIController.h"

namespace game {

void CallEventDelayTime::whenEnabled() {
  if (!isRunWhileActive) return;
  if (UIController::instance) {
    runEvent();
  } else {
    // Tries once more after 0.05 seconds; if there is still no shell by then, runEvent() warns and
    // drops the events.
    after(0.05f, [this] { runEvent(); });
  }
}

void CallEventDelayTime::runEvent() {
  if (!UIController::instance) {
    return Log::warning("{} drops its delayed events: the scene has no shell", object().name);
  }
  for (const EventData& group : eventDatas) {
    for (const Action& action : group.eventFuncs) {
      if (action) UIController::instance->delayInvoke(action, group.timeDelay);
    }
  }
}

}  // namespace game
