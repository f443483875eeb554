/*
 * Plays one attack clip and lands its blows at the times marked in it. The hero's and the enemy's
 * strikes share one timing sequence and differ in the two functions handed to it, one for ordinary
 * hits and one for the final blow. A fatal strike therefore wounds until its ending event, and
 * only that event kills.
 */
#include "level/Duel.h"

#include "level/EnemyCharacterScript.h"
#include "level/Feedback.h"
#include "level/PlayerCharacterController.h"

namespace game {
namespace {

using StaticKeyEnum::eventAnimationKey;

/// What a blow at some height does.
using Hit = void (*)(Duel, std::string_view height);

// The size of the splash follows the enemy even when the hero bleeds: "Red" gives "RedBloodBoss"
// in a giant's fight and "RedBlood" otherwise.
void bleed(Duel duel, std::string_view color, Vec3 where) {
  LoadMapController::setBloodEffect(
      fmt::format("{}{}", color, duel.enemy->isBoss ? "BloodBoss" : "Blood"), where);
}

void showHitOnEnemy(Duel duel, std::string_view height) {
  bleed(duel, "Red", duel.enemy->hitPoint(height) + Vec3(0, 0, -2));
  LoadMapController::sfxWeapon(duel.hero->weaponsId);
}

void woundEnemy(Duel duel, std::string_view height) {
  duel.enemy->act(duel.enemy->state(StaticKeyEnum::animationKeyEnemyChracter::Hit));
  showHitOnEnemy(duel, height);
}

void killEnemy(Duel duel, std::string_view height) {
  showHitOnEnemy(duel, height);
  duel.enemy->dead({20, 20, 0});
  // The number can still be read here, since dying hides only its label.
  LoadMapController::instance->addToNumber(duel.hero, duel.enemy->number());
}

void showHitOnHero(Duel duel, std::string_view height) {
  bleed(duel, duel.hero->skinChoose, duel.hero->hitPoint(height) + Vec3(0, 0, -1));
  LoadMapController::soundEnemyAttack(enumName(duel.enemy->enemyCharacterId));
}

void woundHero(Duel duel, std::string_view height) {
  duel.hero->act(PlayerCharacterController::hitState(height));
  showHitOnHero(duel, height);
}

void killHero(Duel duel, std::string_view height) {
  showHitOnHero(duel, height);
  duel.hero->dead({duel.enemy->isBoss ? -20 : -30, 10, 0});
  // The taps stay blocked until loseIEnumerator has opened the lose panel.
  feedback::blockTaps(true);
}

Sequence strike(Duel duel, Ref<Fighter> attacker, Hit hit, Hit finalBlow) {
  // A giant's fight is a set piece, so both sides use their grandest attack.
  const std::string attack = duel.enemy->isBoss ? attacker->lastVariant(attacker->attackState())
                                                : attacker->randomVariant(attacker->attackState());
  const auto hits = attacker->getEventClipByName(attack, eventAnimationKey::eventDamageCall);
  const auto endings = attacker->getEventClipByName(attack, eventAnimationKey::eventEndDamage);
  // A fighter on a hidden floor has never read its clips.
  const ClipEvent ending = endings.empty() ? ClipEvent() : endings.front();
  attacker->act(attack, 0.05f, 0.05f);

  // Event times count from the start of the clip, so each wait is the difference from the event
  // before, and the events must come in rising order. Hits at 0.2 and 0.5 wait 0.2 and 0.3
  // seconds.
  float elapsed = 0;
  for (const ClipEvent& event : hits) {
    co_await seconds(event.time - std::exchange(elapsed, event.time));
    hit(duel, event.stringParameter);
  }
  co_await seconds(ending.time - elapsed);
  // The final blow lands even when the clip has no events, so a fight still gets its outcome.
  finalBlow(duel, ending.stringParameter);
  co_await seconds(attacker->getDurationClipByName(attack) - ending.time);
}

}  // namespace

Sequence Duel::heroStrikes(Duel duel, Blow last) {
  return strike(duel, duel.hero, woundEnemy, last == Blow::Kills ? killEnemy : woundEnemy);
}

Sequence Duel::enemyStrikes(Duel duel, Blow last) {
  return strike(duel, duel.enemy, woundHero, last == Blow::Kills ? killHero : woundHero);
}

}  // namespace game
