#pragma once

#include "data/Prelude.h"

namespace scenes {

/// Keeps a strip of scenery that repeats sideways in front of the camera, sliding it as its
/// distance asks. So the land has no end, however far the camera goes.
class Parallax final : public engine::Component {
 public:
  struct Def {
    engine::ObjectRef camera;
    float period = 1;  // the width after which the strip repeats
    float pace = 1;    // 1 passes as the towers do, 0 never passes
    float drift = 0;   // its own speed to the left, in units a second
  };

  explicit Parallax(Def def) : def_(def) {}

 private:
  void lateUpdate() override;

  Def def_;
};

}  // namespace scenes
