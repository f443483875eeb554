#pragma once

#include "engine/core/Math.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace bench {

/// The yardstick for drawing: a backdrop and 300 moving sprites at 540 × 960, in one batch with
/// nothing between them and GL. It draws with the current context, into a target of its own, and
/// what it makes there lasts as long as the context.
class BareGl final {
 public:
  static constexpr int spriteCount = 300;
  static constexpr float spriteSide = 64;

  /// The centre of a sprite, in pixels. It is always wholly on the screen.
  static engine::Vec2 spritePosition(int sprite, int frame);

  BareGl();

  /// Draws the next frame and waits until it is finished.
  void drawFrame();

 private:
  struct Vertex {
    engine::Vec2 position;
    engine::Vec2 uv;
    unsigned color = 0xffffffff;
  };

  void addQuad(engine::Vec2 corner, engine::Vec2 size, engine::Vec2 texel);

  unsigned program_ = 0;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  unsigned layout_ = 0;
  unsigned buffer_ = 0;
  std::vector<Vertex> vertices_;
  int frame_ = 0;
};

/// Times `frame`, which must wait for its drawing to finish, and reports its cost against the
/// yardstick's as "ratio". The two take turns and their medians are compared, so that whatever else
/// the machine is doing weighs on both alike. A Display must exist.
void compareWithBareGl(benchmark::State& state, const std::function<void()>& frame);

}  // namespace bench
