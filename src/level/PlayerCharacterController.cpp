/*
 * Ties the hero's outfit to his fighting. He is dressed from the save, his attack follows the
 * weapon he holds, and his number takes the colour of his skin. Death collapses the body, then
 * sends the shown weapons flying, and ends with the captives' reaction.
 */
#include "level/PlayerCharacterController.h"

#include "level/Feedback.h"
#include "level/NumberValue.h"
#include "level/Rules.h"
#include "engine/draw/Text.h"
#include "engine/physics/Body.h"

namespace game {
namespace {

using State = StaticKeyEnum::animationKeyPlayerChracter;

/// Those in the two towers in play, if the level is about them.
void dismayCaptives() {
  if (rules::goal() != rules::Goal::SaveGirl) return;
  const LoadMapController& map = *LoadMapController::instance;
  // Remembers whether there was anyone at all, so that the sound plays once for a whole group and
  // not for an empty pair of towers.
  bool isAnyoneWatching = false;
  for (const int tower : {map.towerInteractive_1, map.towerInteractive_2}) {
    for (const FloorPosData& girl : rules::entriesIn(tower, rules::ObjectType::SaveGirl)) {
      rules::scriptOf<AnimScript>(girl)->setAnim(
          {.nameAnimation = stateName(StaticKeyEnum::animationKeyGirl::Crying)});
      isAnyoneWatching = true;
    }
  }
  if (isAnyoneWatching) feedback::play(feedback::Sound::GirlLose);
}

}  // namespace

void PlayerCharacterController::whenStarted() {
  AnimScript::whenStarted();
  skinChoose = savedSkin();
}

std::string PlayerCharacterController::attackState() const {
  return stateName(weaponsId, State::Attack);
}

std::string PlayerCharacterController::hitState(std::string_view height) {
  return fmt::format("{}_{}", enumName(State::Hit), height);
}

void PlayerCharacterController::setSkin(std::string_view skinId) {
  // A name without a matching material changes neither the skin nor the number's colour.
  if (const auto color = paintSkin(object(), skinId)) numberValueScript->valueText->color = *color;
}

void PlayerCharacterController::resetSkinCharacter() {
  skinChoose = savedSkin();
  // Comes before the animation, because the idle state is named after the weapon that this puts in
  // his hands.
  wearSavedItems();
  setAnim({.nameAnimation = idleState(), .loop = true});
  setSkin(skinChoose);
}

void PlayerCharacterController::dead(Vec3 force) {
  // Sets the flag and reads its old value in one step, so a second call returns before it can drop
  // weapons or play sounds again.
  if (std::exchange(isDead, true)) return;
  collapse(force);
  dropWeapons();
  feedback::play(feedback::Sound::StickDie);
  dismayCaptives();
}

void PlayerCharacterController::dropWeapons() {
  for (const ObjectRef weapon : weaponsActive) {
    // Taken off the body so that it falls by itself, and parked where `clearMap` will destroy it.
    weapon->setParent(LoadMapController::instance->draftPos);
    const Ref<Body> own = weapon->get<Body>();
    Body& body = own ? *own : weapon->add<Body>();
    body.setKinematic(false);
    // Pushed from well above, so that it spins away.
    const float push = Random::range(-2.f, 0.f);
    const Vec3 lever(0, Random::range(3, 5), 0);
    body.addImpulseAt({push, 0, 0}, weapon->position() + lever);
  }
}

}  // namespace game
