/*
 * Marks a trigger's object as taking the pointer; PointerRouter finds the trigger and raises its
 * events.
 */
#include "engine/canvas/EventTrigger.h"

#include "engine/canvas/PointerRouter.h"
#include "engine/draw/Appearance.h"

namespace engine {

void EventTrigger::whenEnabled() { service<PointerRouter>(); }

void EventTrigger::describe(Appearance& appearance) const { appearance.takesPointer = true; }

}  // namespace engine
