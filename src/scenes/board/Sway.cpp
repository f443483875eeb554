/*
 * Moves a prop around the pose recorded when it starts, so that pose must be set before then. A
 * motion left at zero is not written, which leaves that part of the transform to others.
 */
#include "scenes/board/Sway.h"

#include <cmath>
#include <numbers>

namespace scenes {

using namespace engine;

namespace {
constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
}

void Sway::whenStarted() {
  position_ = object().localPosition();
  scale_ = object().localScale();
  angle_ = object().localEulerAngles().z;
  // Neighbours start out of step, without drawing on the game's random numbers.
  const Vec3 place = object().position();
  phase_ = 2.3f * place.x + 1.1f * place.y;
}

void Sway::update() {
  phase_ += Time::delta() * fullTurn / def_.period;
  // A prop at x = 10, y = 0 starts at 23 radians and unwinds by one turn a frame, which the sine
  // does not show.
  if (phase_ > fullTurn) phase_ -= fullTurn;
  const float wave = std::sin(phase_);
  if (def_.rise != 0) object().setLocalPosition(position_ + Vec3(0, def_.rise * wave, 0));
  if (def_.swell != Vec2()) object().setLocalScale(scale_ * Vec3(1.f + def_.swell * wave, 1));
  if (def_.tilt == 0 && def_.spin == 0) return;
  angle_ = std::fmod(angle_ + def_.spin * Time::delta(), 360.f);
  // The cosine puts the tilt a quarter of a cycle ahead of the bob.
  const float degrees = angle_ + def_.tilt * std::cos(phase_);
  object().setLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
}

}  // namespace scenes
