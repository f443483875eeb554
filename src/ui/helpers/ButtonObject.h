#pragma once

#include "data/Prelude.h"

namespace game {

/// Makes a button of an object in the world that has a collider.
class ButtonObject final : public Component {
 public:
  using OnClick = Event<>;

  /// When the pointer is pressed on the object and released on it.
  OnClick onClick;

 private:
  void update() override;
  void whenDisabled() override { isPressed_ = false; }
  bool isUnder(Vec2 screenPosition) const;

  bool isPressed_ = false;
};

}  // namespace game
