#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <vector>

namespace engine {

enum class Loop { None, Repeat, PingPong };

struct TweenDef {
  float time = 1;   // seconds for one pass
  float delay = 0;  // seconds before the first pass
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool realTime = false;
  Action onStart;     // once, when the delay is over
  Action onComplete;  // at the end of every pass
  Lifetime scope;     // the tween stops where it is when this ends
};

/// A tween belongs to its target and ends with it, active or not. It reads its start value when its
/// delay is over, and then replaces any running tween of the same property; value tweens and shakes
/// run side by side with the rest.
struct Tween {
  static void moveTo(ObjectRef target, Vec3 worldPosition, TweenDef def);
  static void moveLocalTo(ObjectRef target, Vec3 localPosition, TweenDef def);
  /// Along a smooth line through world points, starting from the first.
  static void moveAlong(ObjectRef target, std::vector<Vec3> points, TweenDef def);
  static void scaleTo(ObjectRef target, Vec3 localScale, TweenDef def);
  /// From the current local angles, each the short way round.
  static void rotateTo(ObjectRef target, Vec3 localEulerAngles, TweenDef def);
  /// The alpha of the target's canvas group, or else of its graphic.
  static void fadeTo(ObjectRef target, float alpha, TweenDef def);
  static void value(ObjectRef target, float from, float to, std::function<void(float)> onUpdate,
                    TweenDef def);

  /// Random offsets of up to `amount` that die down along the ease, leaving no trace.
  static void shakePosition(ObjectRef target, Vec3 amount, TweenDef def);
  static void shakeRotation(ObjectRef target, Vec3 degrees, TweenDef def);
  static void shakeScale(ObjectRef target, Vec3 amount, TweenDef def);

  /// Stops the target's tweens where they are, without completing them.
  static void stop(ObjectRef target);
  static void stopWithChildren(ObjectRef target);
};

}  // namespace engine
