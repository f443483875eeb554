/*
 * Swings a point between -1 and 1 and turns it into a place on an ellipse: the curve gives x, and
 * the ellipse's equation gives z. The direction of the swing picks the half, so one swing there
 * and back makes a full lap. Steps begin once the delay in setOff is over.
 */
#include "level/hazards/EllipseMover.h"

#include <algorithm>
#include <cmath>

namespace game {

void EllipseMover::renderStartPos() {
  rewind();
  turnAtEnds();
  place();
}

void EllipseMover::whenStarted() {
  rewind();
  start(setOff());
}

void EllipseMover::fixedUpdate() {
  if (!isMove) return;
  // A lap covers 4 units of the point, so a quarter covers 1. At 4 s a lap and a step of 0.02 s,
  // that takes 50 steps.
  const float stepsPerQuarterLap = timeMove * 0.25f / Time::physicsStep;
  processMove.point += static_cast<float>(processMove.direction) / stepsPerQuarterLap;
  turnAtEnds();
  place();
}

Sequence EllipseMover::setOff() {
  co_await seconds(timeDelay);
  isMove = true;
}

void EllipseMover::rewind() { processMove = {startProcess, directionMoveClockwise ? -1 : 1}; }

void EllipseMover::turnAtEnds() {
  if (processMove.point >= 1) {
    processMove = {1, -1};
  } else if (processMove.point <= -1) {
    processMove = {-1, 1};
  }
}

void EllipseMover::place() const {
  // The ellipse has no point beyond its ends, however far the curve overshoots.
  const float reach = std::clamp(animationCurve.evaluate(std::abs(processMove.point)), -1.f, 1.f);
  const float x = elipSize.x * (processMove.point < 0 ? -reach : reach);
  // With half-widths 2 and 1, a reach of 0.6 gives x 1.2 and a depth of 0.8.
  const float depth = elipSize.x == 0 ? 0 : elipSize.y * std::sqrt(1 - reach * reach);
  const bool onFarHalf = (processMove.direction > 0) == directionMoveClockwise;
  objectMove->setLocalPosition({x, 0, onFarHalf ? depth : -depth});
}

}  // namespace game
