#pragma once

#include "engine/Engine.h"
#include "engine/animation/Figure.h"
#include "engine/draw/Display.h"

#include <string>

namespace sheets {

struct StudioDef {
  glm::ivec2 frame{160, 160};  // pixels
  float zoom = 1;              // 1 shows figures as large as a 540 x 960 screen does
};

/// An engine with a floor and a camera, in which one scene after another is set up and shot.
class Studio final {
 public:
  explicit Studio(const StudioDef& def);

  /// Empties the stage and captions it. Its origin is on the floor, in the middle of the frame.
  engine::Node reset(const std::string& caption);
  engine::Animator& add(const engine::FigureDef& figure, float x = 0);

  void run(float seconds);
  engine::Screenshot shoot();

 private:
  engine::Engine engine_;
  engine::Display display_;
  float zoom_;
  engine::ObjectRef stage_;
};

}  // namespace sheets
