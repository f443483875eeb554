/*
 * Passes the clip events of an animator on this object or below it to the method that their name
 * matches. Without an animator it subscribes to nothing.
 */
#include "level/ScriptEvent.h"

#include "engine/animation/Animator.h"

namespace game {

void ScriptEvent::whenCreated() {
  const Ref<Animator> animator = object().getInChildren<Animator>();
  if (!animator) return;
  animator->onEvent.add(this, [this](const ClipEvent& event) {
    if (event.functionName == "eventCall") return eventCall();
    if (event.functionName == "eventDamageCall") return eventDamageCall();
    if (event.functionName == "eventEndDamage") return eventEndDamage();
    Log::warning("{} has no receiver for the clip event \"{}\"", object().name, event.functionName);
  });
}

}  // namespace game
