#include "BareGl.h"
#include "engine/Engine.h"
#include "engine/canvas/Rect.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Display.h"
#include "engine/draw/Image.h"
#include "engine/draw/gl/Window.h"
#include "engine/scene/Node.h"

namespace bench {
namespace {

using namespace engine;

/// Both reach their edges, so the atlas trims nothing and the quads are the yardstick's.
constexpr auto backdropPicture = "world/classic/land/earth";
constexpr auto spritePicture = "ui/appIcon";

class Wanderer final : public Component {
 public:
  explicit Wanderer(int index) : index_(index) {}

 private:
  void update() override {
    object().setLocalPosition({BareGl::spritePosition(index_, static_cast<int>(Time::frame())), 0});
  }

  int index_;
};

/// A world unit is a pixel.
Node buildSprites() {
  const Node scene = Object::create("Sprites");
  scene.child("Camera").at(270, 480).add<Camera>().orthographicSize = 480;
  const Node backdrop = scene.child("Backdrop");
  backdrop.add<Rect>(RectDef{.size = {540, 960}, .pivot = Anchor::bottomLeft});
  backdrop.add<Image>(backdropPicture);
  for (int index = 0; index < BareGl::spriteCount; ++index) {
    const Node sprite = scene.child("Sprite");
    sprite.add<Image>(spritePicture).size = Vec2(BareGl::spriteSide);
    sprite.add<Wanderer>(index);
  }
  return scene;
}

/// The ratio is to stay within 1.15, however many inactive sprites there are besides.
void sprites(benchmark::State& state) {
  Engine engine;
  Display display({});
  // As in a pool of objects kept for later, each is switched off under a live parent.
  const Node pool = buildSprites().child("Pool");
  for (int index = 0; index < state.range(0); ++index) {
    const Node sprite = pool.child("Sprite");
    sprite.add<Image>(spritePicture);
    sprite.add<Wanderer>(index);
    sprite.hidden();
  }
  const Action draw = [&] {
    display.draw();
    display.present();
  };
  compareWithBareGl(state, [&] { engine.step(1. / 60, draw); });
  state.counters["draw_calls"] = display.drawCalls();
  state.counters["texture_MB"] = static_cast<double>(display.textureBytes()) / 1e6;
}
BENCHMARK(sprites)
    ->ArgName("inactive")
    ->Arg(0)
    ->Arg(20'000)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Run alone, its peak memory is the yardstick for the game's.
void bareGl(benchmark::State& state) {
  const gl::Window window({});
  BareGl bare;
  for ([[maybe_unused]] auto iteration : state) bare.drawFrame();
}
BENCHMARK(bareGl)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From nothing to a finished frame: the context, the atlas and the shaders.
void firstFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    Engine engine;
    Display display({});
    buildSprites();
    display.draw();
    display.present();
  }
}
BENCHMARK(firstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
