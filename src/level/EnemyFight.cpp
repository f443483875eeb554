// The numbers are compared once. Then the loser strikes and wounds, and the winner strikes and
// kills.

#include "flow/GameplayController.h"
#include "level/Duel.h"
#include "level/EnemyCharacterScript.h"
#include "level/Feedback.h"
#include "level/PlayerCharacterController.h"
#include "level/Rules.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

using feedback::Sound;
using StaticKeyEnum::WeaponsId;
using enum Duel::Blow;

// How close each side comes to strike, in world units.
constexpr float kEnemyReach = 0.8f;
// It must stay smaller than the distance between fighters for a step to be taken.
constexpr float kHeroReach = 0.75f;
constexpr float kStepTime = 0.1f;

/// Whether it had to move.
bool closeIn(Object& attacker, const Object& victim, float reach) {
  // The sign of the gap gives the side, so this works from left or right. With a reach of 0.75, an
  // attacker at 2 and a victim at 5 have a gap of 3, and the step of 2.25 ends at 4.25.
  const float gap = victim.position().x - attacker.position().x;
  if (std::abs(gap) <= reach) return false;
  const Vec3 step(gap - std::copysign(reach, gap), 0, 0);
  Tween::moveTo(attacker, attacker.position() + step, {.time = kStepTime});
  return true;
}

Sequence enemyAttacks(Duel duel, Duel::Blow last) {
  // closeIn only starts the move. Without the wait the strike would begin on the way.
  if (closeIn(duel.enemy->object(), duel.hero->object(), kEnemyReach)) co_await seconds(kStepTime);
  co_await Duel::enemyStrikes(duel, last);
}

Sequence heroAttacks(Duel duel, Duel::Blow last) {
  if (closeIn(duel.hero->object(), duel.enemy->object(), kHeroReach)) {
    // The dash is shown only when there is ground to cover.
    duel.hero->setAnim(
        {.nameAnimation = stateName(StaticKeyEnum::animationKeyPlayerChracter::Dash)});
    co_await seconds(kStepTime);
  }
  co_await seconds(0.05f);
  co_await Duel::heroStrikes(duel, last);
}

/// The loser's attack, after which it steps back to where it stood.
Sequence openingAttack(ObjectRef loser, Sequence attack) {
  // Taken before the attack is awaited, as the position afterwards may be the one beside the
  // victim.
  const Vec3 defaultPos = loser->position();
  co_await attack;
  // An attacker that was already within reach has not moved and skips the way back.
  if (loser->position() != defaultPos) {
    Tween::moveTo(loser, defaultPos, {.time = kStepTime, .ease = Ease::InOutQuart});
    co_await seconds(kStepTime);
  }
  co_await physicsStep();
}

Sound hitSoundOf(WeaponsId weapon) {
  constexpr std::array kBlades{Sound::Weapon_Blade_2, Sound::Weapon_Blade_3, Sound::Weapon_Blade_4,
                               Sound::Weapon_Blade_5};
  if (weapon == WeaponsId::MiniGun || weapon == WeaponsId::Pistol) return Sound::Weapon_Gun;
  if (weapon == WeaponsId::Null) return Sound::Hit;
  if (weapon == WeaponsId::Hammer) return Sound::Weapon_Hammer;
  // Any weapon not named above sounds like a blade. The remainder by four picks one of the sounds:
  // a draw of 7 gives index 3, the last.
  return kBlades[Random::range(0, 1000) % kBlades.size()];
}

}  // namespace

Sequence LoadMapController::attackEnemyCounterVailingAttack(Hero hero, FloorId floorCurrentId,
                                                            FloorPosData floorPosData) {
  const Duel duel{hero, rules::scriptOf<EnemyCharacterScript>(floorPosData)};
  // A tie goes to the enemy: 10 against 10 loses, 11 against 10 wins.
  const bool heroWins = hero->number() > duel.enemy->number();
  co_await seconds(0.1f);
  if (heroWins) {
    co_await openingAttack(duel.enemy->object(), enemyAttacks(duel, Wounds));
    co_await heroAttacks(duel, Kills);
    releaseSlot(floorCurrentId, floorPosData, 2);
    co_await seconds(0.1f);
    doneActionObject();
  } else {
    // The same two steps with the sides swapped: the hero only wounds, steps back, and is then
    // killed.
    co_await openingAttack(hero->object(), heroAttacks(duel, Wounds));
    co_await enemyAttacks(duel, Kills);
    startLose();
  }
}

void LoadMapController::sfxWeapon(WeaponsId weaponsId) {
  feedback::playAndBuzz(hitSoundOf(weaponsId));
}

// An id of "Stick_Hammer" leaves "Hammer" and gets the hammer's sound. A remainder that names no
// weapon falls back to the bare-handed one.
void LoadMapController::soundEnemyAttack(std::string_view enemyId) {
  // A stick fighter is named after its weapon. The rest fight bare-handed.
  constexpr std::string_view kArmed = "Stick_";
  const auto weapon = enemyId.starts_with(kArmed)
                          ? enumFromName<WeaponsId>(enemyId.substr(kArmed.size()))
                          : std::nullopt;
  sfxWeapon(weapon.value_or(WeaponsId::Null));
}

void LoadMapController::setBloodEffect(std::string_view nameEffect, Vec3 pos) {
  GameplayController::setEffect(GameplayController::instance->effectTransform, nameEffect, pos);
}

// Has to run before the ragdoll is switched on, as Fighter::collapse does.
void LoadMapController::resetCharacterJoint(ObjectRef g) {
  for (const Ref<CharacterJoint> joint : g->getAllInChildren<CharacterJoint>()) {
    joint->connectedAnchor = Vec3(0);  // it is worked out afresh as the body goes limp
  }
}

}  // namespace game
