/*
 * Turns the raw pointer into presses, drags and releases for buttons, triggers and scroll views. A
 * press looks up the handlers under the pointer and stores them in held_, and later movement goes
 * to those, wherever the pointer is. A scroll view can take the gesture over from a button once
 * the finger has moved far enough. release() ends the gesture and decides whether it was a click.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/EventTrigger.h"
#include "engine/canvas/ScrollView.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// A finger that moves less than this, in a scroll view's own units, is still tapping.
constexpr float tapSlack = 10;

template <class T>
bool isLive(Ref<T> component) {
  // A component in held_ can go away or be disabled between frames, hence both checks.
  return component && component->isLive();
}

template <class T>
Ref<T> liveOn(const Object& object) {
  const Ref<T> component = object.get<T>();
  return isLive(component) ? component : nullptr;
}

}  // namespace

PointerRouter::Handlers PointerRouter::Handlers::of(ObjectRef object) {
  Handlers handlers;
  for (; object; object = object->parent()) {
    // The nearest object with a live button or trigger settles both, so a button inside a
    // trigger's panel hides that trigger. The scroll view is sought separately, further up if need
    // be.
    if (!handlers.button && !handlers.trigger) {
      handlers.button = liveOn<Button>(*object);
      handlers.trigger = liveOn<EventTrigger>(*object);
    }
    if (!handlers.scrollView) handlers.scrollView = liveOn<ScrollView>(*object);
  }
  return handlers;
}

ObjectRef PointerRouter::objectUnder(Vec2 position, std::span<const ObjectRef> ignored) {
  list_.gatherScreen(DrawList::Purpose::Pointer);
  const DrawItem* item = list_.topmostUnder(position, ignored);
  return item ? item->object : nullptr;
}

void PointerRouter::beginFrame() {
  const Pointer pointer = service<InputQueue>().rawPointer();
  // This order lets a tap that starts and ends within one frame still click. press() sets
  // lastPosition_, so the press itself causes no drag.
  if (pointer.pressed) press(pointer.position);
  if (pointer.position != lastPosition_) drag(pointer.position);
  if (!pointer.held) release(pointer.position, pointer.released);
}

void PointerRouter::setPaused(bool paused) {
  if (paused) release(lastPosition_, false);
}

void PointerRouter::press(Vec2 position) {
  release(lastPosition_, false);
  held_ = Handlers::of(objectUnder(position));
  pressedAt_ = lastPosition_ = position;
  isScrolling_ = false;

  // A disabled button has still absorbed the press: no trigger above it was looked up.
  if (held_.button && !held_.button->interactable) held_.button = nullptr;
  if (held_.button) held_.button->setHeld(true);
  if (held_.trigger) held_.scrollView = nullptr;
  if (held_.scrollView) held_.scrollView->grab();
  if (held_.trigger) held_.trigger->onPress({position});
}

void PointerRouter::drag(Vec2 position) {
  // Scrolling needs the old lastPosition_, which is replaced below, and may take the button out of
  // held_.
  if (isLive(held_.scrollView)) scroll(position);
  if (held_.button) held_.button->setHeld(isOverButton(position));
  const Vec2 delta = position - std::exchange(lastPosition_, position);
  if (isLive(held_.trigger)) held_.trigger->onDrag({position, delta});
}

void PointerRouter::scroll(Vec2 position) {
  const float pixelsPerUnit =
      Camera::screenView().zoom() * held_.scrollView->object().worldScale().y;
  // Written this way round, the test also stops NaN before the divisions.
  if (!(pixelsPerUnit > 0)) return;
  if (isScrolling_) return held_.scrollView->drag((position.y - lastPosition_.y) / pixelsPerUnit);

  const float distance = (position.y - pressedAt_.y) / pixelsPerUnit;
  // At 2 pixels per unit the finger must move 20 pixels vertically. Content with no travel leaves
  // the button its click.
  if (std::abs(distance) < tapSlack || held_.scrollView->travel() <= 0) return;
  isScrolling_ = true;
  // The first drag passes the whole distance since the press, so the content catches up with the
  // finger; later ones pass single steps.
  held_.scrollView->drag(distance);
  if (const Ref<Button> button = std::exchange(held_.button, nullptr)) button->setHeld(false);
}

void PointerRouter::release(Vec2 position, bool mayClick) {
  // Decided before held_ is emptied, because isOverButton() compares against it.
  const bool clicks =
      mayClick && isLive(held_.button) && held_.button->interactable && isOverButton(position);
  // Emptied before any handler runs, so a release() caused by one finds nothing to end twice.
  const Handlers released = std::exchange(held_, {});
  if (released.scrollView) released.scrollView->letGo();
  if (released.button) released.button->setHeld(false);
  if (isLive(released.trigger)) released.trigger->onRelease({position});
  if (clicks && released.button) released.button->onClick();
}

bool PointerRouter::isOverButton(Vec2 position) {
  // Without a held button this is true wherever no button lies, so callers check held_.button
  // first.
  return Handlers::of(objectUnder(position)).button == held_.button;
}

}  // namespace engine
