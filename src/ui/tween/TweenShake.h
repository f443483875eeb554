/*
 * Declares a tween component that shakes its object's position, rotation or scale by an amount.
 */
#pragma once

#include "ui/tween/TweenEditor.h"

namespace game {

class TweenShake final : public TweenEditor {
 public:
  enum class Type { Position, Rotation, Scale };

  Type type = Type::Position;
  Vec3 amount;

  void TweenPlay() override;

 private:
  void shake();
};

}  // namespace game
