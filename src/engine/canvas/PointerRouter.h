#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/draw/DrawList.h"

namespace engine {

class Button;
class EventTrigger;
class ScrollView;

/// The service that hands the pointer to whatever it was pressed on, until it is released.
class PointerRouter final : public System {
 public:
  /// The nearest of each on or above an object. Only the nearer of a button and a trigger counts.
  struct Handlers {
    Ref<Button> button;
    Ref<EventTrigger> trigger;
    Ref<ScrollView> scrollView;

    static Handlers of(ObjectRef object);
  };

  ObjectRef objectUnder(Vec2 position, std::span<const ObjectRef> ignored = {});

 private:
  void beginFrame() override;
  void setPaused(bool paused) override;

  void press(Vec2 position);
  void drag(Vec2 position);
  void scroll(Vec2 position);
  void release(Vec2 position, bool mayClick);
  bool isOverButton(Vec2 position);

  DrawList list_;
  Handlers held_;
  Vec2 pressedAt_;
  Vec2 lastPosition_;
  bool isScrolling_ = false;
};

}  // namespace engine
