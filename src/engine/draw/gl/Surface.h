#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Box.h"
#include "engine/draw/gl/Texture.h"

namespace engine {
struct Screenshot;
}

namespace engine::gl {

/// The part of a framebuffer that is drawn into.
struct Surface {
  GLuint framebuffer = 0;  // 0 is the window's
  glm::ivec2 origin;
  glm::ivec2 size;

  void bind() const;
  /// Limits drawing to `box` of a view that is stretched over the surface.
  void clip(const Box& box, Vec2 viewSize) const;
  void clear(Color color) const;
  void stretchOver(const Surface& target) const;
  Screenshot read() const;
};

/// A texture that can be drawn into.
class Target final {
 public:
  explicit Target(glm::ivec2 size);

  const Texture& texture() const { return texture_; }
  glm::ivec2 size() const { return texture_.size(); }
  Surface surface() const { return {.framebuffer = framebuffer_.id(), .size = size()}; }

  /// Makes it this size, losing what it held if it was not.
  void resize(glm::ivec2 size);

 private:
  Texture texture_;
  Handle<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
};

}  // namespace engine::gl
