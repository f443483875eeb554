// The rescue and the treasure, which win a level without a fight.

#include "level/Feedback.h"
#include "level/PlayerCharacterController.h"
#include "level/Rules.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

using State = StaticKeyEnum::animationKeyPlayerChracter;

// Moves him along x only, and always to the right, so the prize is expected on that side. With the
// hero at x = 1, the prize at x = 3 and stopShort 0.6, he runs 1.4 units in 2 seconds. If he is
// already closer than stopShort, the distance is held at 0 and he stays put.
Sequence runUpTo(ObjectRef prize, float stopShort) {
  constexpr float kSpeed = 0.7f;  // world units a second
  feedback::blockTaps(true);
  co_await physicsStep();
  const LoadMapController::Hero hero = rules::hero();
  const Vec3 from = hero->object().position();
  const float distance = std::max(std::abs(prize->position().x - from.x) - stopShort, 0.f);
  const float time = distance / kSpeed;
  hero->setAnim({.nameAnimation = stateName(State::Run), .loop = true, .crossFadeTime = 0.05f});
  Tween::moveTo(hero->object(), from + Vec3(distance, 0, 0), {.time = time, .ease = Ease::Linear});
  co_await seconds(time);
}

}  // namespace

Sequence LoadMapController::actionSaveGirl(ObjectRef girlSaveGameObject) {
  // He comes closer to her than a blade is long.
  for (const ObjectRef weapon : rules::hero()->weaponsActive) weapon->setActive(false);
  co_await runUpTo(girlSaveGameObject, 0.6f);
  co_await seconds(0.1f);
  // Only the sound depends on the level's goal. The dance, the mission count and the win follow
  // for any girl he reaches.
  if (rules::goal() == rules::Goal::SaveGirl) feedback::play(feedback::Sound::GirlWin);
  const Ref<AnimScript> girl = girlSaveGameObject->get<AnimScript>();
  girl->setAnim(
      {.nameAnimation = girl->randomVariant(enumName(StaticKeyEnum::animationKeyGirl::Dance))});
  feedback::count(feedback::Mission::SaveGirl);
  startWin(true, 2);
}

Sequence LoadMapController::actionTreasure(ObjectRef treasureGameObject) {
  co_await runUpTo(treasureGameObject, 0.4f);
  const Hero hero = rules::hero();
  // The cheer loops, so he has something to play while the chest opens and pays, until win() gives
  // him its own animation.
  hero->setAnim({.nameAnimation = stateName(State::OpenChest),
                 .nextAnimation = hero->randomVariant(enumName(State::Win)),
                 .loopNextAnimation = true,
                 .crossFadeTimeNextAnim = 0.05f});
  // Stops waiting 0.2 seconds before his clip ends, so the lid starts to move while he is still at
  // it: a clip of 1.2 seconds means a wait of 1.
  co_await seconds(hero->getDurationClipByName(enumName(State::OpenChest)) - 0.2f);
  treasureGameObject->get<AnimScript>()->setAnim({.nameAnimation = kChestOpens});
  co_await seconds(0.35f);
  feedback::pay(treasureGameObject,
                {.coins = 20, .seeds = 10, .height = 0.6f, .source = "treasure"});
  feedback::count(feedback::Mission::FindTreasure);
  startWin(true, 1);
}

}  // namespace game
