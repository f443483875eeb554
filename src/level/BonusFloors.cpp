// Dancers and chests: the hero dashes past a group, each of which pays, and jumps back.

#include "level/Feedback.h"
#include "level/PlayerCharacterController.h"
#include "level/Rules.h"
#include "ui/UIController.h"
#include "engine/tween/Tween.h"

namespace game {

using feedback::Sound;

// What sets one kind of bonus apart from another; collectBonus() does the rest for both. A sound
// that isn't set is skipped.
struct LoadMapController::BonusGroup {
  AnimDef reaction;
  std::optional<Sound> soundOfEach;
  std::optional<Sound> closingSound;
  feedback::Payout payoutOfEach;
};

namespace {

using Hero = LoadMapController::Hero;
using State = StaticKeyEnum::animationKeyPlayerChracter;

// Only starts the dash, which takes 0.25 seconds; the caller goes on to the group meanwhile.
void dashFrom(Vec3 startPos, Hero hero) {
  hero->setAnim({.nameAnimation = stateName(State::Dash), .crossFadeTime = 0.05f});
  Tween::moveTo(hero->object(), startPos + Vec3(1.7f, 0, 0), {.time = 0.25f, .ease = Ease::Linear});
}

// The dash is stopped first because both would move the same object. The jump belongs to the given
// scope, not to the sequence that calls this.
void jumpBackTo(Vec3 startPos, Hero hero, Lifetime scope) {
  Tween::stop(hero->object());  // a small group is done before the dash is
  UIController::instance->CurveMove({.target = hero->object(),
                                     .destination = startPos,
                                     .maxOffset = 0.7f,
                                     .time = 0.4f,
                                     .type = "Y",
                                     .isDontDestroy = true,
                                     .scope = scope});
  hero->act(stateName(State::EndLanding), 0.1f, 0.1f);
}

}  // namespace

Sequence LoadMapController::seduceGirlsGet(Hero hero, FloorId floor, FloorPosData slot) {
  using enum StaticKeyEnum::animationKeyGirlEnum::animationKeyGirl;
  // Each member reacts once and then loops her dance, so she stays in motion while the hero goes
  // on.
  return collectBonus(
      hero, floor, std::move(slot),
      {.reaction = {.nameAnimation = stateName(Girl_Slap_Ass),
                    .crossFadeTime = 0.05f,
                    .nextAnimation = stateName(Girl_Secude_Dance),
                    .loopNextAnimation = true,
                    .crossFadeTimeNextAnim = 0.1f},
       .soundOfEach = Sound::Slap,
       .closingSound = Sound::Ahhh,
       .payoutOfEach = {.coins = 10, .seeds = 6, .height = 1.55f, .source = "seduceGirls"}});
}

Sequence LoadMapController::treasureBonusGet(Hero hero, FloorId floor, FloorPosData slot) {
  // No sounds and no second state are given: each chest opens once.
  return collectBonus(
      hero, floor, std::move(slot),
      {.reaction = {.nameAnimation = kChestOpens},
       .payoutOfEach = {.coins = 20, .seeds = 10, .height = 0.6f, .source = "treasureBonus"}});
}

// The slot and the group come by value, because they are used after waits, when the caller's
// temporaries are gone.
Sequence LoadMapController::collectBonus(Hero hero, FloorId floor, FloorPosData slot,
                                         BonusGroup group) {
  // Both the dash and the jump are measured from the left end of the hero's floor, not from where
  // he happens to stand.
  const Vec3 startPos = getPosParent(hero->floorCurrent, rules::FloorPosType::PosLeft)->position();
  // The list is taken once, before the first wait, and the loop goes through that list.
  const std::vector<ObjectRef> members = slot.posDataObject.objectTransform->children();
  co_await seconds(0.1f);
  dashFrom(startPos, hero);
  for (const ObjectRef member : members) {
    const Ref<AnimScript> script = member->get<AnimScript>();
    // A child without an AnimScript is mere decoration: it pays nothing and costs no time.
    if (!script) continue;
    script->setAnim(group.reaction);
    if (group.soundOfEach) feedback::play(*group.soundOfEach);
    // The payout follows the reaction by 0.1 seconds, which also spaces the members. Two take 0.2
    // seconds, less than the dash; three take 0.3 and outlast it.
    co_await seconds(0.1f);
    feedback::pay(member, group.payoutOfEach);
  }
  if (group.closingSound) feedback::play(*group.closingSound);
  co_await physicsStep();
  // Released only after the last payout, since each payout starts from its member.
  releaseSlot(floor, slot, std::nullopt);
  hero->setAnim({.nameAnimation = stateName(State::StartLanding), .crossFadeTime = 0.05f});
  co_await physicsStep();
  jumpBackTo(startPos, hero, boardScope);
  // The jump lasts 0.4 seconds, so the action is reported as done while the hero is still in the
  // air.
  co_await seconds(0.15f);
  doneActionObject();
}

}  // namespace game
