/*
 * Counts heap allocations while a busy scene is stepped and drawn, and requires none once the
 * buffers have grown. The global operator new is replaced for the whole program, and the test
 * takes the counter's difference around a run of frames. A first short run warms things up and
 * also proves that the counter works; the longer run after it must leave the counter unchanged.
 */
#include "support/PixelTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Rect.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Text.h"

#include <cstdlib>

namespace {
// One counter per thread, so what other threads allocate does not disturb the measurement.
thread_local int allocations = 0;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++allocations;
  return std::malloc(size);
}
void* operator new(std::size_t size) {
  // Goes through the nothrow form, so an allocation is counted once whichever of the two was
  // called.
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
// Both forms of delete must use free, because the memory comes from malloc.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace engine {
namespace {

using FrameCostTest = support::PixelTest;

TEST_F(FrameCostTest, ADrawnFrameAllocatesNothing) {
  const Node world = root();
  world.add<SortingGroup>();
  for (int i = 0; i < 50; ++i)
    square(world, {i * 10, 300, -i}, support::white).setPicture("ui/coin");
  world.child("Sparks").at(200, 600).add<Particles>(
      ParticleDef{.pictures = {"ui/gem"}, .loop = true});
  Animator& fighter =
      addFigure(world.child("Fighter").at(270, 400), {.rig = "enemies/Stick_Hammer"});

  const Node ui = root();
  ui.add<Canvas>();
  const Node button = ui.child("Button");
  button.add<Rect>(RectDef{.size = {200, 100}});
  button.add<Button>();
  button.add<Clip>();
  button.add<Image>("ui/button/green");
  button.add<Text>("Long enough to be wrapped and shrunk", 40).wrap = true;
  // Nothing releases the pointer, so the button is held down during all the measured frames.
  press({270, 480});

  // Built once out here, so that wrapping the lambda is not counted as part of a frame.
  const Action drawFrame = [this] { display.draw(), display.present(); };
  const auto allocationsIn = [&](int count) {
    const int before = allocations;
    for (int frame = 0; frame < count; ++frame) {
      // The camera moves in each frame, so the view is never the same as in the frame before.
      camera->object().translate({0.1f, 0, 0});
      // Starts a fade in both runs, so the measured one also covers blending: 0.1 seconds is 6 of
      // its 20 frames.
      if (frame == 2) fighter.crossFade("Stick_Hammer_Attack_1", 0.1f);
      app->step(1. / 60, drawFrame);
    }
    return allocations - before;
  };
  EXPECT_GT(allocationsIn(5), 0);
  EXPECT_EQ(allocationsIn(20), 0);
}

}  // namespace
}  // namespace engine
