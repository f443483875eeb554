/*
 * Turns a press and a release over the same world object into one onClick, with isPressed_
 * carrying the press between frames.
 */
#include "ui/helpers/ButtonObject.h"

#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace game {

void ButtonObject::update() {
  const Pointer& pointer = Input::pointer();
  if (pointer.pressed) isPressed_ = isUnder(pointer.position);
  // The exchange clears the press on every release, so one that ends elsewhere can't click later.
  if (pointer.released && std::exchange(isPressed_, false) && isUnder(pointer.position)) onClick();
}

bool ButtonObject::isUnder(Vec2 screenPosition) const {
  const Ref<Camera> camera = Camera::main();
  // A canvas element under the pointer covers the object.
  if (!camera || Canvas::hitTest(screenPosition)) return false;
  const auto hits = Physics::raycastAll(camera->screenToWorld(screenPosition), {0, 0, 1});
  return !hits.empty() && hits.front().object == &object();
}

}  // namespace game
