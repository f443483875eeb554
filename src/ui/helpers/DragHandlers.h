#pragma once

#include "data/Prelude.h"
#include "engine/canvas/EventTrigger.h"

namespace game {

/// Follows the drags that the event trigger on its object reports.
class DragHandler : public Component {
 public:
  Ref<EventTrigger> trigger;

  virtual void OnDragDelegate(const PointerEvent& data) = 0;

 private:
  void whenStarted() override;
};

/// Pans a camera rig over a round map that it looks at from a corner.
class MovePosCityMode final : public DragHandler {
 public:
  ObjectRef cameraTransform;
  float offset = 3;

  void OnDragDelegate(const PointerEvent& data) override;
};

/// Turns a model about its upright axis.
class RotateTrigger final : public DragHandler {
 public:
  ObjectRef dinoTransform;
  float offset = 0.2f;  ///< Degrees for each pixel.

  void OnDragDelegate(const PointerEvent& data) override;
};

}  // namespace game
