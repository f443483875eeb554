/*
 * Plays the drag demonstration as a loop of two seconds: update() decides in each frame whether it
 * may run and advances the clock, and show() works out positions, scale and opacity from that
 * clock alone.
 */
#include "scenes/flow/DragHint.h"

#include "level/JoystickNumberController.h"
#include "level/PlayerCharacterController.h"
#include "engine/draw/Image.h"
#include "engine/tween/Ease.h"

namespace scenes {
namespace {

using namespace engine;

/// A stretch of the demonstration, in seconds.
struct Beat {
  // `end` must be greater than `begin`, since progress() divides by the difference.
  float begin;
  float end;

  /// From 0 before it to 1 after it.
  float progress(float time) const { return glm::clamp((time - begin) / (end - begin), 0.f, 1.f); }
};

constexpr Beat kAppear{0, 0.2f};
constexpr Beat kPress{0.2f, 0.4f};
constexpr Beat kDrag{0.5f, 1.4f};
constexpr Beat kRelease{1.5f, 1.7f};
constexpr Beat kVanish{1.7f, 2};

/// From the hero's feet to where a finger would take hold of him.
constexpr Vec3 kGrip{0, 0.45f, 0};

/// A shallow arch.
Vec3 along(Vec3 from, Vec3 to, float share) {
  // The rise is 0 at both ends and greatest halfway, where it is 1.4 * 0.5 * 0.5 = 0.35.
  return glm::mix(from, to, share) + Vec3(0, 1.4f * share * (1 - share), 0);
}

}  // namespace

void DragHint::update() {
  const auto input = game::JoystickNumberController::instance;
  const bool canDrag = input && input->isJoystick && input->playerCharacterController;
  const bool isDemonstrating = canDrag && !input->isHold;
  target->setActive(canDrag);
  hand->parent()->setActive(isDemonstrating);
  // Going back to 0 while he drags makes the next demonstration start from its beginning.
  elapsed_ = isDemonstrating ? std::fmod(elapsed_ + Time::delta(), kVanish.end) : 0;
  if (isDemonstrating) show(input->playerCharacterController->object().position() + kGrip);
}

void DragHint::show(Vec3 from) {
  const Vec3 to = object().position();
  const float dragged = ease(Ease::InOutSine, kDrag.progress(elapsed_));
  // Reaches 1 at 0.4 s, holds through the drag and is back at 0 from 1.7 s. The hand's scale goes
  // from 1.15 to 0.95 and back with it.
  const float pressed = kPress.progress(elapsed_) - kRelease.progress(elapsed_);
  const float opacity = kAppear.progress(elapsed_) - kVanish.progress(elapsed_);
  hand->setPosition(along(from, to, dragged));
  hand->setLocalScale(Vec3(1.15f - 0.2f * pressed));
  hand->get<Image>()->color.a = opacity;

  for (std::size_t i = 0; i < trail.size(); ++i) {
    // Four dots would lie at 0.2, 0.4, 0.6 and 0.8, clear of both ends.
    const float share = (i + 1.f) / (trail.size() + 1);
    trail[i]->setPosition(along(from, to, share));
    trail[i]->get<Image>()->color.a = share < dragged ? opacity : 0;
  }
}

}  // namespace scenes
