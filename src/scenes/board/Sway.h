#pragma once

#include "data/Prelude.h"

namespace scenes {

/// The endless small motion of a prop about the pose it was built in.
class Sway final : public engine::Component {
 public:
  struct Def {
    float period = 2;    // seconds
    float rise = 0;      // how far it bobs each way
    float tilt = 0;      // degrees each way
    engine::Vec2 swell;  // a share of its size, each way
    float spin = 0;      // degrees a second, anticlockwise
  };

  explicit Sway(Def def) : def_(def) {}

 private:
  void whenStarted() override;
  void update() override;

  Def def_;
  engine::Vec3 position_;
  engine::Vec3 scale_;
  float angle_ = 0;
  float phase_ = 0;  // radians
};

}  // namespace scenes
