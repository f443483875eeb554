/*
 * Moves objects along arcs, flies reward icons to a counter and plays pooled effects. Each motion
 * is a sequence that waits a frame at a time and checks after the wait that its target still
 * exists, since the scene may have destroyed it meanwhile. A reward flight goes from a particle
 * burst to icons, each carrying a share of the value, and coins are credited as each icon lands.
 * In the pools an inactive child is a free one, so activating a child claims it and deactivating
 * it gives it back.
 */
#include "data/SaveGame.h"
#include "ui/Arcs.h"
#include "ui/UIController.h"
#include "engine/draw/Particles.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

/// The children of the effect pool, in order.
constexpr std::array<std::string_view, 4> kEffectPools{"BuildEffect", "BuiltEffectWinTurn",
                                                       "ProcessEffect", "EggOpenEffect"};
// Upper limit on the icons of one burst, however many particles and pooled icons there are.
constexpr int kMostIconsInBurst = 100;
constexpr int kCoinReward = 0;

// Returns null when every child is in use. The child is not claimed here: until the caller
// activates it, another search would find the same one.
ObjectRef firstFreeChild(const Object& pool) {
  for (const ObjectRef child : pool.children()) {
    if (!child->isActive()) return child;
  }
  return nullptr;
}

// Only x and y change, so the object keeps its place in the drawing depth.
void placeKeepingDepth(Object& object, Vec2 position) {
  object.setPosition({position, object.position().z});
}

// An upward bulge is never allowed below the straight path. A sideways one takes its sign from the
// direction of travel: with a bulge of 2, a move from x 5 to x 1 is pushed by +2, and one from x 1
// to x 5 by -2.
Vec3 curvePosition(const Arcs::Path& path, float progress, bool isUpward) {
  const float bulge = path.bulge(progress);
  if (isUpward) return path.at(progress) + Vec3(0, std::max(0.f, bulge), 0);
  return path.at(progress) + Vec3(path.start.x > path.destination.x ? bulge : -bulge, 0, 0);
}

/// Steps the target along its path, turned to face where it goes when asked.
void step(Object& target, Vec3 position, bool isFacingForward) {
  if (isFacingForward) {
    Arcs::moveFacingForward(target, position);
  } else {
    target.setPosition(position);
  }
}

/// Sets the target down at the end of its path, and lets it go unless it is to be kept.
void land(Object& target, Vec3 destination, bool isKept) {
  target.setPosition(destination);
  if (!isKept) target.destroy();
}

Sequence curveMove(CurveMoveDef def) {
  co_await seconds(def.delayTime);
  if (!def.target) co_return;

  const Arcs::Path path{def.target->position(), def.destination, def.maxOffset};
  // For any other type the loop below is skipped, and the target lands as soon as the delay is
  // over.
  const bool isCurved = def.type == "X" || def.type == "Y";
  // Progress is tested before it is advanced, so the last step may be computed slightly past 1.
  // Landing then puts the target exactly on its destination.
  for (float progress = 0; isCurved && progress <= 1;) {
    progress = Arcs::advanceJump(progress, def.time);
    step(*def.target, curvePosition(path, progress, def.type == "Y"), def.isRotate);
    co_await nextFrame();
    if (!def.target) co_return;
  }

  land(*def.target, def.destination, def.isDontDestroy);
  // The callback runs before the deactivation, so it still finds a kept target active.
  if (def.isDone) def.isDone();
  if (def.isDisable) def.target->setActive(false);
}

Sequence throwObject(ThrowDef def) {
  if (!def.target) co_return;
  const Arcs::Path path{def.target->position(), def.destination, def.maxOffset};
  const Vec3 scale = def.target->localScale();
  for (float progress = 0; progress <= 1;) {
    progress = Arcs::advanceThrow(progress, def.time);
    def.target->setPosition(path.at(progress));
    // The factor is applied to the scale the target began with, not to its current one, so it does
    // not build up from frame to frame.
    def.target->setLocalScale(scale * Arcs::throwScale(path, progress));
    co_await nextFrame();
    if (!def.target) co_return;
  }

  def.target->setLocalScale(scale);
  land(*def.target, def.destination, /*isKept=*/false);
  if (def.onDone) def.onDone();
}

}  // namespace

void UIController::CurveMove(CurveMoveDef def) {
  // The scope is copied first because moving the definition into the sequence may empty it before
  // the second argument is read.
  const Lifetime scope = def.scope;
  start(curveMove(std::move(def)), scope);
}

void UIController::Throw(ThrowDef def) { start(throwObject(std::move(def))); }

void UIController::Jump1(JumpDef def) {
  // Both jumps would share the one progress member, so the old sequence has to stop before
  // progress is set back to 0. Otherwise each would advance the other's jump.
  activeJump1.stop();
  JumpProgress1 = 0;
  activeJump1 = start(jump(std::move(def)));
}

Sequence UIController::jump(JumpDef def) {
  co_await seconds(def.delayTime);
  if (!def.target) co_return;

  const Arcs::Path path{def.target->position(), def.destination, def.maxOffset};
  while (JumpProgress1 <= 1) {
    JumpProgress1 = Arcs::advanceJump(JumpProgress1, def.time);
    // Type 0 does two things: it picks the vertical bulge and turns the target along its path.
    step(*def.target, Arcs::jumpPosition(path, JumpProgress1, def.type), def.type == 0);
    co_await nextFrame();
    if (!def.target) co_return;
  }

  land(*def.target, def.destination, def.isDontDestroy);
  if (def.onDone) def.onDone();
}

// Gives equal shares with the remainder in front. For 10 in 3 shares, each share is 10 / 3 + 1 =
// 4, the front gets 10 % 4 = 2, and two fours follow: 2, 4, 4. A value of 3 in 5 shares gives 0,
// 1, 1, 1, 0. A count below 1 gives no shares.
std::vector<int> UIController::caculatorEffectCount(int count, int value) {
  if (count < 1) return {};
  // The sum is done in 64 bits because the largest int divided by a count of 1, plus 1, would
  // overflow an int.
  const long long share = static_cast<long long>(value) / count + 1;
  // A zero or negative value is not split: it stays whole in the first share, and the others are
  // 0.
  std::vector<int> shares{value};
  if (value > 0) {
    shares.front() = static_cast<int>(value % share);
    shares.insert(shares.end(), value / share, static_cast<int>(share));
  }
  // This only pads with zeros. A share is larger than value / count, so there are at most count -
  // 1 full shares beside the front one.
  shares.resize(count);
  return shares;
}

void UIController::gameObjectFlyToTarget(FlyToTargetDef def) {
  start(flyToTarget(def, FlySpace::World));
}

void UIController::gameObjectFlyToTargetCanvas(FlyToTargetDef def) {
  start(flyToTarget(def, FlySpace::Canvas));
}

Sequence UIController::flyToTarget(FlyToTargetDef def, FlySpace space) {
  def.effectPool->setActive(true);
  co_await seconds(def.timeWait);
  if (!def.start) co_return;

  const ObjectRef burst = def.effectParticle ? firstFreeChild(*def.effectParticle) : nullptr;
  if (burst) {
    placeKeepingDepth(*burst, def.start->position());
    burst->setActive(true);
  }
  co_await seconds(def.delay);
  // The objects are checked again because any of them may have been destroyed during the wait.
  if (!def.start || !def.target || !def.effectPool) co_return;

  if (burst) {
    launchBurst(def, *burst, space);
  } else if (const ObjectRef icon = firstFreeChild(*def.effectPool); icon && !def.effectParticle) {
    icon->setPosition({Vec2(def.start->position()), 0});
    // The single icon carries the whole value, and flies in world space whichever space was asked
    // for.
    launchIcon(def, {def.value, def.type, icon}, FlySpace::World);
  }
  // The pool must outlast its slowest icon. In the world that one lands at most timeFly + 0.6
  // seconds after launch, against 1 second of margin; on a canvas at most timeFly + 1.3, against
  // 3.
  delaySetActive(def.effectPool, def.timeFly + (space == FlySpace::Canvas ? 3.f : 1.f), false);
}

/// Swaps each particle for an icon. The value is shared among the icons there are, so that a small
/// pool loses none of it.
void UIController::launchBurst(const FlyToTargetDef& def, Object& burst, FlySpace space) {
  const std::vector<Vec3> particles = burst.get<Particles>()->positions();
  const int count = std::min(
      {static_cast<int>(particles.size()), def.effectPool->childCount(), kMostIconsInBurst});
  const std::vector<int> shares = caculatorEffectCount(count, def.value);
  // The particle positions become local positions in the pool, so moving the pool to the start
  // spreads the icons around that point.
  placeKeepingDepth(*def.effectPool, def.start->position());
  for (int i = 0; i < count; ++i) {
    const ObjectRef icon = def.effectPool->child(i);
    icon->setLocalPosition({Vec2(particles[i]), 0});
    launchIcon(def, {shares[i], def.type, icon}, space);
  }
  // Deactivating the burst makes it free for the next flight.
  burst.setActive(false);
}

void UIController::launchIcon(const FlyToTargetDef& def, FlownIcon flown, FlySpace space) {
  const bool isOnCanvas = space == FlySpace::Canvas;
  // Random times and delays keep the icons from moving as one block. With a timeFly of 1, a flight
  // lasts 0.9 to 1.1 seconds in the world and 0.7 to 1.3 on a canvas.
  float time = def.timeFly + Random::range(-0.1f, 0.1f);
  const float delay = Random::range(0.2f, isOnCanvas ? 1.f : 0.5f);
  if (isOnCanvas) time = Random::range(time - 0.2f, time + 0.2f);

  Vec3 destination = def.target->position();
  // In the world the icon keeps its own depth; on a canvas it also takes the target's.
  if (!isOnCanvas) destination.z = flown.icon->position().z;
  flown.icon->setActive(true);
  Tween::moveTo(flown.icon, destination,
                {.time = time,
                 .delay = delay,
                 .ease = Ease::OutQuart,
                 .onComplete = [this, flown] { gameObjectFlyToTargetDone(flown); },
                 .scope = this});
  // The sound waits as long as the icon does, so it is heard at take-off.
  delayInvoke([this] { onSound(StaticVar::keySound::CoinFly); }, delay);
}

// The share is paid here and not at launch, so the coin count grows icon by icon. Deactivating the
// icon returns it to the pool.
void UIController::gameObjectFlyToTargetDone(FlownIcon flown) {
  if (flown.type == kCoinReward) {
    SaveGame::instance->changeCoin(flown.share, "");
    onSound(StaticVar::keySound::CollectCoin);
  }
  flown.icon->setActive(false);
}

ObjectRef UIController::setEffect(std::string_view nameEffect, Vec2 position) {
  const auto pool = std::ranges::find(kEffectPools, nameEffect);
  if (pool == kEffectPools.end()) return nullptr;

  // The place of a name in the list is also the index of its pool among the children, so the two
  // orders must stay the same.
  const auto index = static_cast<int>(pool - kEffectPools.begin());
  const ObjectRef effect = firstFreeChild(*effectGameplayPool->child(index));
  if (!effect) return nullptr;
  placeKeepingDepth(*effect, position);
  effect->setActive(true);
  return effect;
}

}  // namespace game
