#include "Studio.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"

namespace sheets {

using namespace engine;

namespace {

constexpr float framesPerSecond = 60;
constexpr float floorPixels = 18;

}  // namespace

Studio::Studio(const StudioDef& def)
    : engine_({.screenWidth = def.frame.x, .screenHeight = def.frame.y}),
      display_({.width = def.frame.x, .height = def.frame.y}),
      zoom_(def.zoom) {
  const float pixel = 1 / (pixelsPerUnit * zoom_);
  const float halfHeight = static_cast<float>(def.frame.y) / 2 * pixel;
  const Node eye = Object::create("Camera");
  Camera& camera = eye.at(0, halfHeight - floorPixels * pixel, -20).add<Camera>();
  camera.orthographicSize = halfHeight;
  camera.background = Color::hex(0x65508f);

  instantiate({"Floor", [](Node floor) {
                 floor.at(0, -1).add<Collider>(Vec3(100, 2, 100));
                 Image& slab = floor.add<Image>();
                 slab.size = Vec2(100, 2);
                 slab.color = Color::hex(0x3b2f5e);
                 slab.order = -1;
               }});
}

Node Studio::reset(const std::string& caption) {
  if (stage_) stage_->destroy();
  run(1 / framesPerSecond);
  stage_ = Object::create("Stage");
  const float pixel = 1 / (pixelsPerUnit * zoom_);
  Node(stage_).child("Caption").at(0, -floorPixels / 2 * pixel).add<Text>(caption, 13 * pixel);
  return stage_;
}

Animator& Studio::add(const FigureDef& figure, float x) {
  const Prefab prefab{figure.rig, [&](Node node) { addFigure(node.at(x, 0), figure); }};
  return *instantiate(prefab, stage_)->get<Animator>();
}

void Studio::run(float seconds) {
  for (int frame = roundToInt(seconds * framesPerSecond); frame > 0; --frame) {
    engine_.step(1 / framesPerSecond);
  }
}

Screenshot Studio::shoot() {
  display_.draw();
  return display_.capture();
}

}  // namespace sheets
