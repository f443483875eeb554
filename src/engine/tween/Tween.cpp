/*
 * Turns each request into a Motion and hands it to the TweenRunner service. A motion's `begin`
 * reads the start values it needs from the object and returns the function that applies a given
 * progress. Channels pair a getter with a setter, so the same code serves positions, angles and
 * scales. What a run has to remember lives in its closures.
 */
#include "engine/tween/Tween.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Property = Motion::Property;

/// One of an object's vectors.
struct Channel {
  Property property;
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
};

// World and local position share one property, so a move in either space takes the place of the
// other.
constexpr Channel worldPosition{Property::Position, &Object::position, &Object::setPosition};
constexpr Channel localPosition{Property::Position, &Object::localPosition,
                                &Object::setLocalPosition};
constexpr Channel localAngles{Property::Rotation, &Object::localEulerAngles,
                              &Object::setLocalEulerAngles};
constexpr Channel localScale{Property::Scale, &Object::localScale, &Object::setLocalScale};

void run(ObjectRef target, Motion motion, TweenDef def) {
  service<TweenRunner>().add(target, std::move(motion), std::move(def));
}

/// For a motion that reads no start values: every run begins with its own copy of `apply`.
template <class Apply>
std::function<Motion::Apply(Object&)> beginningWith(Apply apply) {
  // The copy matters for shakes, which change their captured state: each run must begin with no
  // offset applied.
  return [apply](Object&) { return Motion::Apply(apply); };
}

// Each value is worked out from the fixed ends and not from the last frame, so rounding does not
// build up, and other changes to the channel are overwritten.
Motion::Apply between(Channel channel, Vec3 from, Vec3 to) {
  return
      [=](Object& object, float progress) { (object.*channel.set)(glm::mix(from, to, progress)); };
}

Motion towards(Channel channel, Vec3 to) {
  // The getter is called inside `begin`, so the start value is the one the object has when the
  // motion begins, not when the tween is requested.
  return {channel.property,
          [=](Object& object) { return between(channel, (object.*channel.get)(), to); }};
}

/// Adds each frame's offset in place of the last, so that other movement of the object survives.
Motion shaking(Channel channel, Vec3 amount) {
  // `applied` is the offset now contained in the object's value; it has to be taken out before the
  // next is added.
  const auto shake = [=, applied = Vec3()](Object& object, float progress) mutable {
    const Vec3 noise{Random::range(-1.f, 1.f), Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)};
    // With an amount of 2 and a progress of 0.75, each part stays within 0.5 of zero. At 1 the
    // offset is zero, so the last one is removed and nothing is added.
    const Vec3 offset = noise * amount * std::clamp(1 - progress, 0.f, 1.f);
    (object.*channel.set)((object.*channel.get)() - std::exchange(applied, offset) + offset);
  };
  // A shake cut short would otherwise leave its last offset behind. No property is named, so it
  // can run beside other tweens.
  return {.begin = beginningWith(shake), .finishWhenStopped = true};
}

/// The point at `progress` on a curve that passes through all of `points` without a corner.
Vec3 pointAlong(const std::vector<Vec3>& points, float progress) {
  // Needs at least one point. With four points, a progress of 0.5 gives place 1.5, which is
  // halfway through the leg from point 1 to point 2.
  const int last = static_cast<int>(points.size()) - 1;
  const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(last);
  const int leg = static_cast<int>(place);
  const float t = place - static_cast<float>(leg);
  // Indices are held to the list, so the first and last legs use their end point as the missing
  // neighbour. At progress 1, at(0) and at(1) are both the last point.
  const auto at = [&](int offset) { return points[std::clamp(leg + offset, 0, last)]; };
  // The slope at a point is half the way between its neighbours. The leg that arrives there and
  // the leg that leaves it get the same slope, which is why there is no corner.
  const Vec3 leaving = (at(1) - at(-1)) / 2.f;
  const Vec3 arriving = (at(2) - at(0)) / 2.f;
  // The same cubic as in Curve::evaluate(), with a span of 1.
  return glm::mix(at(0), at(1), t * t * (3 - 2 * t)) +
         t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

// The group takes precedence, and without one the object needs a Graphic. The reference points
// into the component, so callers look it up for each use and do not keep it.
float& alphaOf(const Object& object) {
  if (const Ref<CanvasGroup> group = object.get<CanvasGroup>()) return group->alpha;
  return object.get<Graphic>()->color.a;
}

}  // namespace

void Tween::moveTo(ObjectRef target, Vec3 position, TweenDef def) {
  run(target, towards(worldPosition, position), std::move(def));
}

void Tween::moveLocalTo(ObjectRef target, Vec3 position, TweenDef def) {
  run(target, towards(localPosition, position), std::move(def));
}

void Tween::moveAlong(ObjectRef target, std::vector<Vec3> points, TweenDef def) {
  // Without points nothing reaches the runner, so neither onStart nor onComplete is called.
  if (points.empty()) return;
  const auto follow = [points = std::move(points)](Object& object, float progress) {
    object.setPosition(pointAlong(points, progress));
  };
  run(target, {Property::Position, beginningWith(follow)}, std::move(def));
}

void Tween::scaleTo(ObjectRef target, Vec3 scale, TweenDef def) {
  run(target, towards(localScale, scale), std::move(def));
}

void Tween::rotateTo(ObjectRef target, Vec3 angles, TweenDef def) {
  const auto begin = [angles](Object& object) {
    const Vec3 from = object.localEulerAngles();
    // Brings each angle's turn into the range from -180 up to 180. From 350 to 10, the difference
    // of -340 becomes -160, then 200 after the modulo, and the turn is 20.
    const Vec3 turn = glm::mod(angles - from + 180.f, 360.f) - 180.f;
    // Ends at `from + turn`, here 370, because blending towards 10 itself would go the long way
    // back.
    return between(localAngles, from, from + turn);
  };
  run(target, {Property::Rotation, begin}, std::move(def));
}

void Tween::fadeTo(ObjectRef target, float alpha, TweenDef def) {
  // The outer function reads the starting alpha once; the inner one finds the component again for
  // each step.
  const auto begin = [alpha](Object& faded) {
    return [from = alphaOf(faded), alpha](Object& object, float progress) {
      alphaOf(object) = std::lerp(from, alpha, progress);
    };
  };
  run(target, {Property::Alpha, begin}, std::move(def));
}

void Tween::value(ObjectRef target, float from, float to, std::function<void(float)> onUpdate,
                  TweenDef def) {
  const auto report = [=, onUpdate = std::move(onUpdate)](Object&, float progress) {
    onUpdate(std::lerp(from, to, progress));
  };
  // No property is named, so several value tweens can run on one target.
  run(target, {.begin = beginningWith(report)}, std::move(def));
}

void Tween::shakePosition(ObjectRef target, Vec3 amount, TweenDef def) {
  run(target, shaking(localPosition, amount), std::move(def));
}

void Tween::shakeRotation(ObjectRef target, Vec3 degrees, TweenDef def) {
  run(target, shaking(localAngles, degrees), std::move(def));
}

void Tween::shakeScale(ObjectRef target, Vec3 amount, TweenDef def) {
  run(target, shaking(localScale, amount), std::move(def));
}

void Tween::stop(ObjectRef target) {
  // Compares addresses only, so an empty target matches no object.
  service<TweenRunner>().stopIf([&](const Object& object) { return &object == target.get(); });
}

void Tween::stopWithChildren(ObjectRef target) {
  // Unlike in stop(), the target is dereferenced below, so an empty one has to leave here.
  if (!target) return;
  service<TweenRunner>().stopIf([&](const Object& object) { return object.isInside(*target); });
}

}  // namespace engine
