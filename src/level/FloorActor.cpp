/*
 * Finds an actor's number label unless its template set one; reading or hiding the number needs
 * that label.
 */
#include "level/FloorActor.h"

#include "level/NumberValue.h"

namespace game {

void FloorActor::whenCreated() {
  AnimScript::whenCreated();
  if (!numberValueScript) numberValueScript = object().get<NumberValue>();
}

int FloorActor::number() const { return numberValueScript->valueNumber; }

void FloorActor::hideNumber() { numberValueScript->numberPos->setActive(false); }

}  // namespace game
