#pragma once

#include "engine/core/Math.h"
#include "engine/draw/gl/Handle.h"

#include <cstdint>

namespace engine::gl {

/// RGBA with bilinear filtering.
class Texture final {
 public:
  /// Throws std::runtime_error if GL cannot hold it.
  explicit Texture(glm::ivec2 size);

  GLuint id() const { return handle_.id(); }
  glm::ivec2 size() const { return size_; }
  std::size_t bytes() const { return std::size_t{4} * size_.x * size_.y; }
  void bind(int unit = 0) const;
  void write(glm::ivec2 corner, glm::ivec2 size, const std::uint32_t* texels);

 private:
  Handle<glGenTextures, glDeleteTextures> handle_;
  glm::ivec2 size_;
};

}  // namespace engine::gl
