#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace scenes {

/// A hand that shows, over and over, the drag from the hero to this object. It waits while the
/// player cannot drag, and steps aside while he does.
class DragHint final : public engine::Component {
 public:
  engine::ObjectRef hand;
  std::vector<engine::ObjectRef> trail;  ///< Dots that the hand leaves behind it.
  engine::ObjectRef target;              ///< The mark on the floor to drop on.

 private:
  void whenEnabled() override { update(); }
  void update() override;
  void show(engine::Vec3 from);

  float elapsed_ = 0;  ///< Seconds into the current demonstration.
};

}  // namespace scenes
