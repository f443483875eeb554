#pragma once

#include "engine/draw/Painter.h"
#include "engine/draw/gl/Surface.h"

#include <optional>

namespace engine::gl {

/// The buffers and atlas pages that quads are drawn with.
class Device final {
 public:
  Device();

  void upload(std::span<const Painter::Quad> quads);
  /// Draws uploaded quads with the program and the textures in use.
  void draw(int firstQuad, int quadCount, bool blend);
  /// Draws a batch of the uploaded quads from its page, inside its clip.
  void draw(const Painter::Batch& batch, const Surface& surface, Vec2 viewSize, bool blend);

  std::size_t textureBytes() const;

  int drawCalls = 0;

 private:
  /// Loads it on first use.
  const Texture& page(int index);
  void growIndices(std::size_t quadCount);

  Handle<glGenVertexArrays, glDeleteVertexArrays> layout_;
  Handle<glGenBuffers, glDeleteBuffers> vertices_;
  Handle<glGenBuffers, glDeleteBuffers> indices_;
  std::size_t indexedQuads_ = 0;
  std::vector<std::optional<Texture>> pages_;
};

}  // namespace engine::gl
