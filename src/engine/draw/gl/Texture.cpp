/*
 * Allocates RGBA textures without mipmaps and fills parts of them. `bind` and `write` change the
 * active texture unit and what is bound to it, which is state that other GL calls share.
 */
#include "engine/draw/gl/Texture.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine::gl {

// Old errors are drained first, so the check after the allocation sees only its own.
Texture::Texture(glm::ivec2 size) : size_(size) {
  while (glGetError() != GL_NO_ERROR) continue;
  bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (glGetError() != GL_NO_ERROR) {
    throw std::runtime_error(fmt::format("OpenGL cannot hold a {}x{} texture", size.x, size.y));
  }
  // GL's default minifying filter needs mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id());
}

void Texture::write(glm::ivec2 corner, glm::ivec2 size, const std::uint32_t* texels) {
  bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  texels);
}

}  // namespace engine::gl
