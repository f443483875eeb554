#pragma once

#include "data/Prelude.h"
#include "engine/draw/Camera.h"

namespace game {

/// Keeps its object facing the main camera.
class BillBoard final : public Component {
 private:
  void update() override {
    if (const Ref<Camera> camera = Camera::main())
      object().setRotation(camera->object().rotation());
  }
};

}  // namespace game
