/*
 * Ends the boss's flight when it touches something on a layer that smashes scenery; other contacts
 * are ignored.
 */
#include "level/BossBoxCollision.h"

#include "level/LoadMapController.h"
#include "level/PhysicsLayers.h"

namespace game {

void BossBoxCollision::whenCollided(const Contact& contact) {
  if (PhysicsLayer::smashesScenery(contact.other->layer)) {
    LoadMapController::instance->endBossFlight();
  }
}

}  // namespace game
