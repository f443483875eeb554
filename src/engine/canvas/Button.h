#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {

/// Takes the pointer over its object's Rect, with or without a graphic. It sinks while it is held,
/// without disturbing tweens on its object, and clicks when it is released over itself.
class Button final : public Component {
 public:
  explicit Button(std::string buttonName = {});

  /// What scripts call it: the operation it stands for.
  std::string name;
  /// When false it still takes the pointer, but does nothing.
  bool interactable = true;
  Event<> onClick;

  struct Reachable {
    Ref<Button> button;
    Vec2 screenPosition;  // a point at which a tap lands on it
  };
  /// The interactable buttons that a tap would reach now, in hierarchy order.
  static std::vector<Reachable> reachable();

  /// 0 at rest and 1 when fully pressed; it springs a little below 0 on the way back.
  float sinking() const;

 private:
  friend class PointerRouter;

  void whenEnabled() override;
  void describe(Appearance& appearance) const override;

  void setHeld(bool held);

  bool held_ = false;
  float sinkingAtChange_ = 0;
  double changedAt_ = 0;  // real time
};

}  // namespace engine
