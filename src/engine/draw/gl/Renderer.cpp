/*
 * Draws one frame: first the cameras with a target texture, then the main view on the screen. Each
 * view gathers its items into `list_`, `painter_` turns them into quads and batches, and `device_`
 * draws those, with the camera's command buffers played on the way. The list and the painter are
 * shared, so one view has to be finished before the next begins. Construction already makes GL
 * objects and needs a current context.
 */
#include "engine/draw/gl/Renderer.h"

#include <algorithm>

namespace engine::gl {
namespace {

constexpr auto pictureSource = "void main() { pixel = texture(_MainTex, uv) * tint; }";

// A picture passes through with a gain of 1 and no bias, so text and pictures can share a batch.
constexpr auto glyphSource =
    "void main() { pixel = clamp(texture(_MainTex, uv) * edge.x + edge.y, 0.0, 1.0) * tint; }";

bool hasBuffers(const Camera* camera, CameraEvent event) {
  // A null camera has no buffers, which is what allows `play` to dereference the camera.
  return camera &&
         std::ranges::count(camera->commandBuffers(), event, &Camera::Attachment::event) > 0;
}

}  // namespace

Renderer::Renderer()
    : pictures_("the picture shader", pictureSource),
      picturesAndGlyphs_("the glyph shader", glyphSource) {}

void Renderer::draw(const Surface& screen) {
  device_.drawCalls = 0;
  // Frees the GL targets of render textures that no longer exist.
  std::erase_if(cameraTargets_, [](const CameraTarget& each) { return each.texture.expired(); });
  for (const Ref<Camera> camera : Camera::live()) {
    if (camera->targetTexture)
      drawView(camera.get(), camera->view(), surfaceFor(camera->targetTexture));
  }
  drawView(Camera::main().get(), Camera::screenView(), screen);
  if (commands_) commands_->endFrame();
}

// The result points into `cameraTargets_`, so it may dangle after the next `draw`.
const Target* Renderer::targetOf(const RenderTexture& texture) const {
  for (const CameraTarget& each : cameraTargets_) {
    if (each.texture.lock().get() == &texture) return &each.target;
  }
  return nullptr;
}

std::size_t Renderer::textureBytes() const {
  std::size_t bytes = device_.textureBytes() + (commands_ ? commands_->textureBytes() : 0);
  for (const CameraTarget& each : cameraTargets_) bytes += each.target.texture().bytes();
  return bytes;
}

Surface Renderer::surfaceFor(const std::shared_ptr<RenderTexture>& texture) {
  for (CameraTarget& each : cameraTargets_) {
    if (each.texture.lock() != texture) continue;
    each.target.resize(texture->size);
    return each.target.surface();
  }
  // A surface is a plain value with a framebuffer id, so it stays good when the vector grows and
  // moves its targets.
  return cameraTargets_.emplace_back(CameraTarget{texture, Target(texture->size)}).target.surface();
}

void Renderer::drawView(const Camera* camera, const View& view, const Surface& surface) {
  list_.gather(view, DrawList::Purpose::Drawing);
  // The clear is saved when the list covers the view. Without a camera the background is black.
  if (!list_.coversView()) surface.clear(camera ? camera->background : Color{0, 0, 0});

  const auto play = [&](CameraEvent event) {
    if (!commands_) commands_.emplace(device_);
    commands_->play(*camera, event, {&list_, surface, view.size});
  };
  std::span items = list_.items();
  if (hasBuffers(camera, CameraEvent::BeforeImageEffects)) {
    // If c is the first canvas item among a, b, c, d, then a and b are drawn, the buffers play,
    // and c and d follow on top of the effects.
    const auto firstOnCanvas = std::ranges::find_if(items, &DrawItem::onCanvas);
    drawItems({items.begin(), firstOnCanvas}, view.size, surface);
    play(CameraEvent::BeforeImageEffects);
    items = {firstOnCanvas, items.end()};
  }
  drawItems(items, view.size, surface);
  if (hasBuffers(camera, CameraEvent::AfterEverything)) play(CameraEvent::AfterEverything);
}

void Renderer::drawItems(std::span<const DrawItem* const> items, Vec2 viewSize,
                         const Surface& surface) {
  painter_.begin(viewSize);
  for (const DrawItem* item : items) item->paint(painter_);

  surface.bind();
  // One upload serves all batches, each of which then draws its own part of the quads.
  device_.upload(painter_.quads());
  for (const Painter::Batch& batch : painter_.batches()) {
    (batch.shading == Painter::Shading::Glyphs ? picturesAndGlyphs_ : pictures_).use(viewSize);
    device_.draw(batch, surface, viewSize, batch.shading != Painter::Shading::Solid);
  }
}

}  // namespace engine::gl
