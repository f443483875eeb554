/*
 * Opens a gate by marking it active, then enabling its swings, which wait disabled until now.
 */
#include "level/BuffItemScript.h"

#include "ui/tween/TweenVector.h"

namespace game {

void BuffItemScript::openGate() {
  isActiveItem = true;
  for (const auto swing : modelPos->getAllInChildren<TweenLocalRotationToNoneReset>(Include::All)) {
    swing->setEnabled(true);
  }
}

}  // namespace game
