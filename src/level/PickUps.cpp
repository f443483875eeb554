// Buffs, weapons, keys and traps: the hero walks up to the thing, and it leaves the floor.

#include "ads/AdsController.h"
#include "level/BuffItemScript.h"
#include "level/Feedback.h"
#include "level/NumberValue.h"
#include "level/ObstacleObjectScript.h"
#include "level/PlayerCharacterController.h"
#include "level/Rules.h"
#include "ui/UIController.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

using feedback::Sound;
using Hero = LoadMapController::Hero;
using State = StaticKeyEnum::animationKeyPlayerChracter;

// How close the hero comes, in world units. He stops a little closer to a weapon on offer, so that
// he is within reach of it after the video.
constexpr float kReach = 0.3f;
constexpr float kOfferReach = 0.29f;
constexpr float kHideDelay = 0.2f;

Sequence approach(Hero hero, ObjectRef anchor, Vec2 offsetDirection, float reach) {
  // Already close enough, so he neither dashes nor waits.
  if (glm::length(offsetDirection) <= reach) co_return;
  // Measured back from the thing, since an automatic move finds him away from his own anchor.
  Vec3 stop = hero->object().position();
  // He stops on the side he comes from. With the thing at 5 and a reach of 0.3, an offset of +2
  // stops him at 4.7 and one of -2 at 5.3.
  stop.x = anchor->position().x - std::copysign(reach, offsetDirection.x);
  hero->setAnim({.nameAnimation = stateName(State::Dash)});
  Tween::moveTo(hero->object(), stop, {.time = 0.1f});
  co_await seconds(0.1f);
}

Sequence walkUp(Hero hero, ObjectRef anchor, Vec2 offsetDirection) {
  co_await approach(hero, anchor, offsetDirection, kReach);
  co_await seconds(0.1f);
}

void presentPickUp(Hero hero) {
  hero->act(stateName(State::Get), 0.1f, 0.05f);
  feedback::playAndBuzz(Sound::GetItem);
}

void shrink(const FloorPosData& slot, float time) {
  Tween::scaleTo(slot.posDataObject.objectTransform, Vec3(0), {.time = time});
}

// The gain is what must be added to reach the new number: a hero of 10 taking x3 gains 10 * (3 -
// 1) = 20 and ends at 30. Any prefix but "+" and "x" gives 0. The slot's object needs a
// `BuffItemScript`, weapons included.
long long gainOf(const FloorPosData& slot, Hero hero) {
  const NumberValue& item = *rules::scriptOf<BuffItemScript>(slot)->numberValueScript;
  if (item.prefixChar == "+") return item.valueNumber;
  return item.prefixChar == "x" ? hero->number() * (item.valueNumber - 1LL) : 0;
}

/// The highest, if there are several.
Ref<BuffItemScript> gateOf(int tower) {
  Ref<BuffItemScript> gate;
  for (const FloorPosData& slot : rules::entriesIn(tower, rules::ObjectType::BuffItem)) {
    // A gate in any other position is passed over, so a key does not open it.
    if (rules::isGate(slot) && slot.posType == rules::FloorPosType::PosCenter) {
      gate = rules::scriptOf<BuffItemScript>(slot);
    }
  }
  return gate;
}

void showTrapHit(Hero hero, const FloorPosData& trap) {
  feedback::play(Sound::TrapHit);
  shrink(trap, 0.25f);
  // The effect is looked up by the skin's name with "Blood" after it, so each skin needs an effect
  // named that way.
  LoadMapController::setBloodEffect(hero->skinChoose + "Blood",
                                    hero->hitPoint("Bottom") + Vec3(0, 0, -2));
  hero->act(PlayerCharacterController::hitState("Top"), 0.1f, 0.05f);
  feedback::playAndBuzz(Sound::Hit);
}

}  // namespace

// The part that buffs, keys and key boxes share. The slot is taken by value because the sequence
// outlives the call that starts it, and a reference could dangle across the waits. The caller
// still has to end the action with `doneActionObject`.
Sequence LoadMapController::pickUp(Hero hero, FloorId floor, FloorPosData slot,
                                   Vec2 offsetDirection, long long gain) {
  co_await walkUp(hero, slot.posDataObject.posRootTransform, offsetDirection);
  presentPickUp(hero);
  co_await seconds(0.25f);
  if (gain != 0) addToNumber(hero, gain);
  // Shrinking takes 0.25 seconds and the wait 0.3, so the item has vanished before its slot is
  // released.
  shrink(slot, 0.25f);
  co_await seconds(0.3f);
  releaseSlot(floor, slot, kHideDelay);
}

Sequence LoadMapController::buffItemGet(Hero hero, FloorId floor, FloorPosData slot,
                                        Vec2 offsetDirection) {
  // The gain is worked out before he sets off, from the number he has at that moment.
  co_await pickUp(hero, floor, slot, offsetDirection, gainOf(slot, hero));
  co_await seconds(0.1f);
  doneActionObject();
}

Sequence LoadMapController::keyBoxGet(Hero hero, FloorId floor, FloorPosData slot,
                                      Vec2 offsetDirection) {
  co_await pickUp(hero, floor, slot, offsetDirection, 0);
  // Set only once the box has been taken. `clearMap` resets it for the next board.
  isGetKeyBox = true;
  co_await seconds(0.1f);
  doneActionObject();
}

Sequence LoadMapController::gateKeyGet(Hero hero, FloorId floor, FloorPosData slot,
                                       Vec2 offsetDirection) {
  co_await pickUp(hero, floor, slot, offsetDirection, 0);
  co_await physicsStep();
  // Only the key's own tower is searched. Without a gate there, the half second for its opening is
  // skipped as well.
  if (const Ref<BuffItemScript> gate = gateOf(floor.tower)) {
    gate->openGate();
    co_await seconds(0.5f);
  }
  co_await seconds(0.1f);
  doneActionObject();
}

Sequence LoadMapController::weaponsItemGet(Hero hero, FloorId floor, FloorPosData slot,
                                           Vec2 offsetDirection) {
  co_await physicsStep();
  const long long gain = gainOf(slot, hero);
  co_await walkUp(hero, slot.posDataObject.posRootTransform, offsetDirection);
  // Must come before `setWeapons`, which shows whatever id is set here. The save is not touched,
  // so `resetSkinCharacter` brings back the saved weapon.
  hero->weaponsId = slot.posDataObject.weaponsId;
  hero->setWeapons();
  presentPickUp(hero);
  shrink(slot, 0.15f);
  co_await seconds(0.3f);
  addToNumber(hero, gain);
  co_await seconds(0.3f);
  releaseSlot(floor, slot, kHideDelay);
  co_await seconds(0.1f);
  doneActionObject();
}

Sequence LoadMapController::weaponsItemGetReward(Hero hero, FloorId floor, FloorPosData slot,
                                                 Vec2 offsetDirection) {
  co_await physicsStep();
  co_await approach(hero, slot.posDataObject.posRootTransform, offsetDirection, kOfferReach);
  co_await physicsStep();
  if (AdsController::instance->CheckRewardedAd()) {
    co_await seconds(0.1f);
    // This path does not end the action itself. One of the two callbacks in `offerWeapon` does so
    // once the player has answered.
    co_return offerWeapon(hero, floor, slot);
  }
  // Without a video, the weapon is taken off the floor with no gain, and he goes back to idling,
  // since the approach may have left him in the dash.
  UIController::instance->setNotiAds();
  releaseSlot(floor, slot, 0);
  hero->setAnim({.nameAnimation = hero->idleState(), .loop = true, .delay = 0.1f});
  co_await physicsStep();
  doneActionObject();
}

void LoadMapController::offerWeapon(Hero hero, FloorId floor, const FloorPosData& slot) {
  // The answer may come long after the call, so both callbacks hold their own copy of the slot and
  // are tied to `boardScope`, which `clearMap` cancels.
  const Action take = boundTo(boardScope, [=, this] {
    // Measured again, because he has moved since the first offset was taken. After the approach
    // the gap is about 0.29, within the 0.3 of `kReach`, so `weaponsItemGet` does not make him
    // dash a second time.
    const float gap =
        slot.posDataObject.posRootTransform->position().x - hero->object().position().x;
    start(weaponsItemGet(hero, floor, slot, {gap, 0}), boardScope);
  });
  const Action forgo = boundTo(boardScope, [=, this] {
    releaseSlot(floor, slot, kHideDelay);
    hero->setAnim({.nameAnimation = hero->idleState(), .loop = true, .delay = 0.05f});
    doneActionObject();
  });
  // Asked for a video that has gone in the meantime, the ads would call neither.
  if (!AdsController::instance->CheckRewardedAd()) return forgo();
  AdsController::instance->ShowRewardedAdWithCheck("reward_weapon", take, forgo);
}

Sequence LoadMapController::ObstacleObjectDamage(Hero hero, FloorId floor, FloorPosData slot,
                                                 Vec2 offsetDirection) {
  co_await walkUp(hero, slot.posDataObject.posRootTransform, offsetDirection);
  showTrapHit(hero, slot);
  const int damage = rules::scriptOf<ObstacleObjectScript>(slot)->number();
  // Capped at what he has, so the number stops at zero: a trap of 50 takes 30 from a hero of 30.
  const long long loss = std::min(damage, hero->number());
  addToNumber(hero, -loss);
  // Waits one physics step for each point lost, up to 15: a loss of 8 waits 8 steps, a loss of 40
  // waits 15.
  co_await seconds(static_cast<float>(std::min(std::abs(loss), 15LL)) * Time::physicsStep);
  releaseSlot(floor, slot, kHideDelay);
  co_await seconds(0.1f);
  // A survivor hands control back here. At zero `doneActionObject` is not called. Taps are blocked
  // and the losing sequence takes over.
  if (hero->number() > 0) co_return doneActionObject();
  hero->dead({-20, 10, 0});
  feedback::blockTaps(true);
  startLose();
}

}  // namespace game
