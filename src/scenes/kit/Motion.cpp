/*
 * Adds tween components to nodes and returns the node, so that the calls can be chained around a
 * builder. One helper fills in the shared settings, and each motion picks its range, easing and
 * loop. popIn and pulse both drive the scale, so use one of them per node and nest nodes to have
 * both.
 */
#include "scenes/kit/Kit.h"
#include "ui/tween/TweenVector.h"

namespace scenes::kit {
namespace {

template <class T>
T& animate(Node node, Vec3 from, Vec3 to, float seconds, Ease ease, Loop loop) {
  T& tween = node.add<T>();
  tween.valueFrom = from;
  tween.valueTo = to;
  tween.tweenTime = seconds;
  tween.easeType = ease;
  tween.loopType = loop;
  return tween;
}

}  // namespace

Node popIn(Node node, float delay) {
  // With a delay the node grows from nothing, otherwise from 0.7 of its size.
  const Vec3 from(delay > 0 ? 0 : 0.7f);
  auto& tween = animate<game::TweenScaleTo>(node, from, Vec3(1), 0.28f, Ease::OutBack, Loop::None);
  tween.waitTime = delay;
  // Lets the window appear even while game time is slowed or stopped.
  tween.ignoreTimescale = true;
  return node;
}

Node pulse(Node node, float scale) {
  animate<game::TweenScaleTo>(node, Vec3(1), Vec3(scale), 0.55f, Ease::InOutSine, Loop::PingPong);
  return node;
}

Node bob(Node node, Vec2 offset, float seconds) {
  // The resting place is read now, so put the node in position before calling this.
  const Vec3 rest = node->localPosition();
  animate<game::TweenPositionTo>(node, rest, rest + Vec3(offset, 0), seconds, Ease::InOutSine,
                                 Loop::PingPong);
  return node;
}

Node spin(Node node, float secondsPerTurn) {
  // A full turn ends at the angle it began with, so the repeat shows no jump. Negative angles turn
  // clockwise.
  animate<game::TweenLocalRotationToNoneReset>(node, {}, {0, 0, -360}, secondsPerTurn, Ease::Linear,
                                               Loop::Repeat)
      .ignoreTimescale = true;
  return node;
}

Node rays(Node parent, Vec2 position, float diameter, Color tint) {
  const RectDef rect = at(position.x, position.y, diameter, diameter);
  return spin(picture(parent, "ui/light/rays", rect, tint), 30);
}

}  // namespace scenes::kit
