/*
 * Names an enemy's animation states after its id and carries out its death. Dying prepares the
 * layers and the height first, because the shared collapse then turns the body limp and pushes it.
 */
#include "level/EnemyCharacterScript.h"

#include "level/Feedback.h"
#include "level/PhysicsLayers.h"

namespace game {

using State = StaticKeyEnum::animationKeyEnemyChracter;

void EnemyCharacterScript::whenStarted() {
  AnimScript::whenStarted();
  setAnim({.nameAnimation = idleState()});
}

std::string EnemyCharacterScript::state(State key) const {
  return stateName(enemyCharacterId, key);
}

std::string EnemyCharacterScript::idleState() const { return state(State::Idle); }

std::string EnemyCharacterScript::attackState() const { return state(State::Attack); }

void EnemyCharacterScript::dead(Vec3 force) {
  // A repeated call must not count the kill again or add a second impulse.
  if (std::exchange(isDead, true)) return;
  if (isBoss) {
    for (const ObjectRef part : object().hierarchy()) part->layer = PhysicsLayer::kFlyingBoss;
  }
  // Clear of the ground, which would brake it.
  object().translate({0, isBoss ? 1.5f : 0.05f, 0});
  feedback::count(isBoss ? feedback::Mission::KillBoss : feedback::Mission::KillEnemy);
  collapse(force);
  feedback::play(feedback::Sound::EnemiesDie);
}

}  // namespace game
