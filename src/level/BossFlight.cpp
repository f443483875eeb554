// A beaten giant flies weightless through a tower and into a cliff, with the camera after it.

#include "data/PrefabsList.h"
#include "level/CameraFollow.h"
#include "level/EnemyCharacterScript.h"
#include "level/Feedback.h"
#include "level/LoadMapController.h"
#include "level/PhysicsLayers.h"
#include "ui/UIController.h"
#include "engine/physics/Body.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

/// Seconds after which a boss that has hit nothing counts as beaten all the same.
constexpr float kLongestFlight = 4;
constexpr float kDebrisLife = 5;

/// It is pushed up to `spread` off its middle, which sets it spinning.
void throwPiece(ObjectRef piece, const Burst& burst, float spread) {
  const Vec2 outwards = normalizedOrZero(piece->position() - burst.centerPoint);
  const Vec2 heading = normalizedOrZero(Vec2(burst.direction) + 0.4f * outwards);
  const Vec2 offCenter{Random::range(-spread, spread), Random::range(-spread, spread)};
  Body2D& body = *piece->get<Body2D>();
  body.gravityScale = burst.gravity;
  body.addImpulseAt(heading * burst.forceOffset, Vec2(piece->position()) + offCenter);
  UIController::instance->delaySetActive(piece, kDebrisLife, false);
}

/// Keeps a fallen boss from setting anything else off.
Sequence delaySetLayer(ObjectRef g) {
  co_await seconds(0.5f);
  for (const Ref<Body> body : g->getAllInChildren<Body>()) {
    body->object().layer = PhysicsLayer::kDefault;
  }
}

}  // namespace

Sequence LoadMapController::launchBoss(Enemy boss) {
  setBloodEffect("RedBloodBoss", boss->hitPoint("Middle") + Vec3(0, 0, -2));
  feedback::playAndBuzz(feedback::Sound::Weapon_Gun, 50);
  CameraFollow::instance->follow(boss->rootRigidbody->object());
  gravityDefault = Physics::gravity();
  Physics::setGravity(Vec3(0));
  giantBossScriptPunch = boss;
  isGiantBossPunch = true;
  boss->dead({250, 0, 0});
  co_await physicsStep();
  instantiate(PrefabsList::instance->towerBossDestroyPrefab, draftPos)
      ->setPosition(crashSite()->position() + Vec3(0, 0, -6));
  co_await seconds(kLongestFlight);
  endBossFlight();
}

void LoadMapController::endBossFlight() {
  if (!giantBossScriptPunch || !isGiantBossPunch) return;
  restoreGravity();
  CameraFollow::instance->follow(nullptr);
  start(delaySetLayer(giantBossScriptPunch->modelGameObject), boardScope);
  startWin(false, 2);
  giantBossScriptPunch->rootRigidbody->addImpulse({0, 100, 0});
}

void LoadMapController::restoreGravity() {
  if (std::exchange(isGiantBossPunch, false)) Physics::setGravity(gravityDefault);
}

void LoadMapController::addForceFloorPart(ObjectRef floorPartParent, const Burst& burst) {
  for (const ObjectRef piece : floorPartParent->children()) throwPiece(piece, burst, 0.1f);
}

void LoadMapController::addForceFloor_1_Part(ObjectRef item, const Burst& burst) {
  throwPiece(item, burst, 0.2f);
}

}  // namespace game
