/*
 * Runs tweens in passes: add queues one with its delay as negative elapsed time, advance moves
 * each one on, and the first step after the delay calls begin, which stops rivals for the same
 * property and builds the apply function. Ending a tween only sets a flag, and the erasing waits
 * until the pass is over, so callbacks can add or stop tweens while the loop is still walking the
 * list.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenRunner::Running::stop() {
  // The flag goes up before the last apply, so a repeated stop does nothing; a tween still in its
  // delay has no apply and leaves its object alone.
  if (std::exchange(ended, true)) return;
  if (motion.finishWhenStopped && apply && target) apply(*target, 1);
}

void TweenRunner::add(ObjectRef target, Motion motion, TweenDef def) {
  if (!target) throw DeadReference();
  const double elapsed = -std::max(def.delay, 0.f);
  tweens_.push_back(std::make_unique<Running>(
      Running{target, std::move(motion), std::move(def), nullptr, elapsed}));
}

void TweenRunner::stopIf(const std::function<bool(const Object&)>& isAffected) {
  for (const auto& tween : tweens_) {
    if (tween->target && isAffected(*tween->target)) tween->stop();
  }
}

void TweenRunner::advance() {
  // Tweens that callbacks add during this pass begin in the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // This reference survives a callback's add, because growing the vector moves the pointers and
    // not the Running objects.
    Running& tween = *tweens_[i];
    try {
      if (!tween.target || tween.def.scope.expired()) tween.stop();
      if (!tween.ended) advance(tween);
    } catch (...) {
      tween.ended = true;
      Errors::reportCurrent("a tween");
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->ended; });
}

void TweenRunner::advance(Running& tween) {
  const TweenDef& def = tween.def;
  tween.elapsed += def.realTime ? Time::realDelta() : Time::delta();
  if (tween.elapsed + timeTolerance < 0) return;
  if (!tween.apply) begin(tween);
  // onStart may have stopped this very tween.
  if (tween.ended) return;

  const bool passIsOver = tween.elapsed + timeTolerance >= def.time;
  const float t = passIsOver ? 1 : static_cast<float>(tween.elapsed / def.time);
  tween.apply(*tween.target, ease(def.ease, tween.backwards ? 1 - t : t));
  if (!passIsOver || tween.ended) return;

  tween.ended = def.loop == Loop::None;
  tween.backwards = def.loop == Loop::PingPong && !tween.backwards;
  // Carries the overshoot into the next pass: with a time of 0.5, an elapsed 0.53 becomes 0.03.
  tween.elapsed = def.time > 0 ? std::fmod(std::max(tween.elapsed - def.time, 0.0), def.time) : 0;
  if (def.onComplete) def.onComplete();
}

void TweenRunner::begin(Running& tween) {
  const Motion::Property property = tween.motion.property;
  if (property != Motion::Property::Shared) {
    for (const auto& other : tweens_) {
      // The new tween has no apply yet, so it cannot stop itself here.
      if (other->apply && other->target == tween.target && other->motion.property == property) {
        other->stop();
      }
    }
  }
  tween.apply = tween.motion.begin(*tween.target);
  if (tween.def.onStart) tween.def.onStart();
}

int TweenRunner::aliveCount() const {
  return static_cast<int>(std::ranges::count_if(tweens_, [](const auto& tween) {
    return !tween->ended && tween->target && !tween->def.scope.expired();
  }));
}

}  // namespace engine
