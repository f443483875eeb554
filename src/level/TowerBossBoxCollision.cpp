/*
 * Scatters a tower's pieces when something on a scenery-smashing layer enters the trigger and the
 * level has a giantBossScriptPunch. The collider goes off before the pieces fly, so that later
 * contacts do not scatter them again.
 */
#include "level/TowerBossBoxCollision.h"

#include "level/Feedback.h"
#include "level/LoadMapController.h"
#include "level/PhysicsLayers.h"
#include "engine/physics/Collider.h"

namespace game {

void TowerBossBoxCollision::whenTriggered(const Contact& contact) {
  if (!PhysicsLayer::smashesScenery(contact.other->layer)) return;
  if (!LoadMapController::instance->giantBossScriptPunch) return;
  object().get<Collider>()->setEnabled(false);

  for (const ObjectRef group : object().children()) {
    for (const ObjectRef piece : group->children()) {
      // Drawn anew for each piece, so that they spread in all directions of the x-y plane.
      const float up = Random::range(-1.f, 1.f);
      const float right = Random::range(-1.f, 1.f);
      LoadMapController::addForceFloor_1_Part(piece, {.centerPoint = contact.other->position(),
                                                      .direction = {right, up, 0},
                                                      .forceOffset = 3,
                                                      .gravity = 0.3f});
    }
  }
  feedback::play(feedback::Sound::BreakWall);
}

}  // namespace game
