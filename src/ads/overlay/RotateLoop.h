#pragma once

#include "data/Prelude.h"

namespace ZepToolKit {

/// Turns its object steadily, on game time.
class RotateLoop final : public Component {
 public:
  float rotateSpeed = -200;  ///< Degrees a second; negative is clockwise.

 private:
  void update() override {
    const Quat turn = fromEuler({0, 0, rotateSpeed * Time::delta()});
    object().setLocalRotation(glm::normalize(object().localRotation() * turn));
  }
};

}  // namespace ZepToolKit
