// One comparison, staged: the hero grows, and either changes form and fires a beam, or is beaten.

#include "data/PrefabsList.h"
#include "flow/GameplayController.h"
#include "level/Duel.h"
#include "level/EnemyCharacterScript.h"
#include "level/Feedback.h"
#include "level/FloorView.h"
#include "level/PlayerCharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

using feedback::Sound;
using Hero = LoadMapController::Hero;
using State = StaticKeyEnum::animationKeyPlayerChracter;

/// The hero's second form, which waits hidden in his model.
class Form final {
 public:
  // The order of the effects under the form's child 1, which show() uses as an index.
  enum class Effect { Storm, Orb, Beam, Impact };

  explicit Form(Hero hero) : anchor_(hero->modelPos->child(3)) {}

  ObjectRef body() const { return anchor_->child(0); }
  // Nothing here hides an effect again, so they add up: the storm is still on when the beam fires.
  void show(Effect effect) const {
    anchor_->childAt({1, static_cast<int>(effect)})->setActive(true);
  }

 private:
  ObjectRef anchor_;
};

// Returns at once; the caller must wait for as long as the growth should take.
void grow(Hero hero, float scale, float time) {
  Tween::scaleTo(hero->object(), Vec3(scale), {.time = time, .ease = Ease::OutSine});
}

/// Swaps the floor that he stands on for one in pieces, and blows that apart.
Sequence burstFloor(Hero hero, ObjectRef parking) {
  const ObjectRef rubble = instantiate(PrefabsList::instance->tower_1_FloorPrefab, parking);
  rubble->setPosition(hero->floorCurrent->parent()->position() + Vec3(0, 0, -3));
  co_await physicsStep();
  // The whole floor is hidden a physics step after its broken copy appears, so there is no moment
  // without a floor.
  FloorView(hero->floorCurrent).sprites()->setActive(false);
  co_await physicsStep();
  const ObjectRef pieces = rubble->child(0);
  // The push comes from one unit above the hero's position.
  LoadMapController::addForceFloorPart(
      pieces, {.centerPoint = hero->object().position() + Vec3(0, 1, 0), .forceOffset = 8});
  feedback::play(Sound::BreakWall);
}

// Takes the hero to three times his size while he charges, then to four in his rage. Growth starts
// 0.1 seconds before the animation: for a clip of 1 second, timeCharge is 0.9, so he is full size
// at 0.9 and the rage begins at 1.0, slightly before the charge would end.
Sequence powerUp(Hero hero, ObjectRef parking) {
  const float timeCharge = hero->getDurationClipByName(enumName(State::Charge)) - 0.1f;
  grow(hero, 3, timeCharge);
  co_await seconds(0.1f);
  hero->setAnim({.nameAnimation = stateName(State::Charge)});
  feedback::play(Sound::Buff_Stick);
  co_await seconds(timeCharge);
  hero->setAnim({.nameAnimation = stateName(State::RagePower)});
  co_await seconds(0.1f);
  grow(hero, 4, hero->getDurationClipByName(enumName(State::RagePower)));
  // The floor breaks while he is still growing to his final size.
  co_await burstFloor(hero, parking);
  co_await seconds(timeCharge);
  co_await physicsStep();
}

// Puts the second form in the model's place, then times the effects to its attack. Counted from
// the start of ATK_Beam, the orb shows at 0.7 seconds, the beam at 1.7 and the impact at 1.9, and
// the sequence ends at 2.0, when the boss can be launched.
Sequence fireBeam(Hero hero) {
  const Form form(hero);
  hero->setAnim({.nameAnimation = stateName(State::StartTranform), .crossFadeTime = 0.4f});
  form.show(Form::Effect::Storm);
  feedback::play(Sound::Thunder);
  co_await seconds(0.4f);
  // The storm has been up for 0.4 seconds by now. The new body is shown before the old model is
  // hidden, so the hero never disappears.
  form.body()->setActive(true);
  hero->modelGameObject->setActive(false);
  co_await seconds(0.6f);
  feedback::play(Sound::Buff_Stick);
  co_await seconds(1);
  form.body()->get<Animator>()->setAnimation(0, enumName(State::ATK_Beam), false).mixDuration =
      0.3f;
  feedback::play(Sound::Buff_Stick);
  co_await seconds(0.7f);
  form.show(Form::Effect::Orb);
  feedback::play(Sound::BeamBlast);
  co_await seconds(1);
  form.show(Form::Effect::Beam);
  co_await seconds(0.2f);
  form.show(Form::Effect::Impact);
  co_await seconds(0.1f);
}

}  // namespace

Sequence LoadMapController::actionGiantBossCounterVailingAttack(Hero hero, Enemy giantBossScript) {
  feedback::blockTaps(true);
  co_await physicsStep();
  // Not awaited, so the view widens while the hero powers up. The board's scope owns it.
  start(scaleCamera(0.4f), boardScope);
  co_await seconds(0.25f);
  co_await powerUp(hero, draftPos);
  setGiantBehindTowers(*giantBossScript, false);

  // The hero must be strictly stronger: 20 against 20 takes the losing branch.
  if (hero->number() > giantBossScript->number()) {
    co_await fireBeam(hero);
    co_await launchBoss(giantBossScript);
  } else {
    const Duel duel{hero, giantBossScript};
    co_await seconds(0.1f);
    // Even a losing hero strikes first, but his blow only wounds; the boss's answer kills, and the
    // loss is declared after it.
    co_await Duel::heroStrikes(duel, Duel::Blow::Wounds);
    co_await seconds(0.1f);
    co_await Duel::enemyStrikes(duel, Duel::Blow::Kills);
    startLose();
  }
}

// Widens the view along curveScaleCamera, one physics step at a time. Where the curve gives 1, a
// size of 10 becomes 12.2. It leaves the camera as the last step set it;
// GameplayController::openMenu() restores the default size.
Sequence LoadMapController::scaleCamera(float time) {
  constexpr float kZoomOut = 0.22f;
  const Ref<Camera> camera = GameplayController::instance->cameraInGame;
  const float startSize = camera->orthographicSize;
  // Rounded, because the division may fall just short of a whole number. A time under half a step
  // gives 0, and the loop, with its division by steps, is skipped.
  const int steps = roundToInt(time / Time::physicsStep);
  for (int i = 0; i < steps; ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(steps);
    // Worked out from the starting size each time, so the steps don't compound.
    camera->orthographicSize = startSize * (1 + kZoomOut * curveScaleCamera.evaluate(progress));
    co_await physicsStep();
  }
}

}  // namespace game
