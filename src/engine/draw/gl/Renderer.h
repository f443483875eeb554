#pragma once

#include "engine/draw/gl/CommandPlayer.h"

namespace engine::gl {

/// Draws the running engine's scene with the current GL context.
class Renderer final {
 public:
  Renderer();

  /// Every camera with a target texture draws into that, then the main camera into `screen`.
  void draw(const Surface& screen);

  /// None if no camera has drawn into it.
  const Target* targetOf(const RenderTexture& texture) const;
  int drawCalls() const { return device_.drawCalls; }
  std::size_t textureBytes() const;

 private:
  struct CameraTarget {
    std::weak_ptr<RenderTexture> texture;
    Target target;
  };

  Surface surfaceFor(const std::shared_ptr<RenderTexture>& texture);
  void drawView(const Camera* camera, const View& view, const Surface& surface);
  void drawItems(std::span<const DrawItem* const> items, Vec2 viewSize, const Surface& surface);

  Device device_;
  Program pictures_;
  Program picturesAndGlyphs_;
  DrawList list_;
  Painter painter_;
  std::vector<CameraTarget> cameraTargets_;
  std::optional<CommandPlayer> commands_;
};

}  // namespace engine::gl
