/*
 * Listens to an object's drag events and turns each pointer delta into a camera pan or a model
 * turn.
 */
#include "ui/helpers/DragHandlers.h"

#include "data/StaticVar.h"
#include "ui/UIController.h"

namespace game {

void DragHandler::whenStarted() {
  trigger = object().get<EventTrigger>();
  trigger->onDrag.add(this, [this](const PointerEvent& data) { OnDragDelegate(data); });
}

void MovePosCityMode::OnDragDelegate(const PointerEvent& data) {
  constexpr Vec3 kMapCentre{-10, 0, 0};
  constexpr float kMapRadius = 25;
  constexpr float kFollow = 0.75f;

  const Vec2 step =
      StaticVar::Rotate(data.delta, -45) * (UIController::instance->rateScreenToCamera * offset);
  const Vec3 from = cameraTransform->position();
  const Vec3 to{from.x + step.x, 0, from.z + step.y};
  // The whole step is tested but only 0.75 of it is made; a step that would end 25 or more from
  // the centre is dropped.
  if (glm::distance(to, kMapCentre) < kMapRadius) cameraTransform->translate((to - from) * kFollow);
}

void RotateTrigger::OnDragDelegate(const PointerEvent& data) {
  // Dragging 10 pixels right at an offset of 0.2 changes the angle by -2 degrees.
  const float turn = dinoTransform->localEulerAngles().y - data.delta.x * offset;
  dinoTransform->setLocalEulerAngles({0, turn, 0});
}

}  // namespace game
