#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

struct PointerEvent {
  Vec2 position;  // screen pixels
  Vec2 delta;     // since the last event
};

/// Takes the pointer over its object's Rect and reports what it does there.
class EventTrigger final : public Component {
 public:
  Event<const PointerEvent&> onPress;
  Event<const PointerEvent&> onDrag;
  Event<const PointerEvent&> onRelease;

 private:
  void whenEnabled() override;
  void describe(Appearance& appearance) const override;
};

}  // namespace engine
