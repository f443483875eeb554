/*
 * Holds the GL buffers and page textures and draws quads from them. upload() replaces the
 * vertices, and draw() then picks a range of those quads, so quad numbers count from the start of
 * the latest upload. A page's texture is made when it is first drawn from. The program and the
 * target surface must be set by the caller beforehand.
 */
#include "engine/draw/gl/Device.h"

#include "engine/core/Services.h"
#include "engine/draw/atlas/Atlas.h"

#include <bit>
#include <cstddef>

namespace engine::gl {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLuint, 6> quadIndices{0, 1, 2, 0, 2, 3};

/// GL takes offsets into a buffer as pointers.
const void* bufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

void addAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Painter::Vertex),
                        bufferOffset(offset));
}

}  // namespace

Device::Device() : pages_(service<Atlas>().pages().size()) {
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  // The vertex array remembers this binding, so it must be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  addAttribute(0, 2, GL_FLOAT, offsetof(Painter::Vertex, position));
  addAttribute(1, 2, GL_FLOAT, offsetof(Painter::Vertex, uv));
  addAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Painter::Vertex, color));
  addAttribute(3, 2, GL_FLOAT, offsetof(Painter::Vertex, edge));
  // Colours are premultiplied, so the source is added without being scaled by its alpha again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  // Every frame needs the first page, so if it is damaged that is better known at once.
  page(0);
}

void Device::upload(std::span<const Painter::Quad> quads) {
  glBindVertexArray(layout_.id());
  // Needs the vertex array bound above, through which growIndices reaches the index buffer.
  // Rounding up to a power of two keeps this rare: 5 quads make room for 8, and the next growth
  // comes at 9.
  if (quads.size() > indexedQuads_) growIndices(std::bit_ceil(quads.size()));
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(),
               GL_STREAM_DRAW);
}

void Device::draw(int firstQuad, int quadCount, bool blend) {
  (blend ? glEnable : glDisable)(GL_BLEND);
  glDrawElements(GL_TRIANGLES, quadCount * static_cast<int>(quadIndices.size()), GL_UNSIGNED_INT,
                 bufferOffset(firstQuad * sizeof quadIndices));
  ++drawCalls;
}

void Device::draw(const Painter::Batch& batch, const Surface& surface, Vec2 viewSize, bool blend) {
  page(batch.page).bind();
  surface.clip(batch.clip, viewSize);
  draw(batch.firstQuad, batch.quadCount, blend);
}

std::size_t Device::textureBytes() const {
  std::size_t bytes = 0;
  for (const auto& texture : pages_) bytes += texture ? texture->bytes() : 0;
  return bytes;
}

const Texture& Device::page(int index) {
  std::optional<Texture>& texture = pages_.at(index);
  if (!texture) {
    const auto& atlas = service<Atlas>();
    texture.emplace(atlas.pages()[index].size);
    // Written a patch at a time, so the whole page is never unpacked in memory.
    atlas.readTexels(index, [&](const Atlas::Texels& patch) {
      texture->write(patch.corner, patch.size, patch.rgba.data());
    });
  }
  return *texture;
}

void Device::growIndices(std::size_t quadCount) {
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < quadCount; ++quad) {
    // Quad 2 owns vertices 8 to 11, and gets 8, 9, 10, 8, 10, 11.
    for (const GLuint corner : quadIndices) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
               indices.data(), GL_STATIC_DRAW);
  indexedQuads_ = quadCount;
}

}  // namespace engine::gl
