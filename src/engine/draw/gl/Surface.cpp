/*
 * Binds, clips, clears, copies and reads back rectangles of framebuffers, and makes textures that
 * can be drawn into. A `Surface` merely names a framebuffer by its id, while a `Target` owns one,
 * so a surface is of no use once its target is gone or resized.
 */
#include "engine/draw/gl/Surface.h"

#include "engine/draw/Display.h"

#include <algorithm>

namespace engine::gl {

void Surface::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(origin.x, origin.y, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
}

void Surface::clip(const Box& box, Vec2 viewSize) const {
  if (box == Box{{}, viewSize}) return glDisable(GL_SCISSOR_TEST);
  // Rounds the edges and not the width, so boxes that share an edge also share it in pixels. From
  // 10 to 20 in a view 100 wide, over 250 pixels, becomes 25 to 50.
  const glm::ivec2 low = glm::round(box.min / viewSize * Vec2(size));
  const glm::ivec2 high = glm::round(box.max / viewSize * Vec2(size));
  glEnable(GL_SCISSOR_TEST);
  glScissor(origin.x + low.x, origin.y + low.y, high.x - low.x, high.y - low.y);
}

void Surface::clear(Color color) const {
  bind();
  // glClear ignores the viewport, so only the scissor keeps it inside the surface.
  glEnable(GL_SCISSOR_TEST);
  glScissor(origin.x, origin.y, size.x, size.y);
  // The colour is stored multiplied by its alpha: red at 0.5 becomes 0.5, 0, 0, 0.5.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void Surface::stretchOver(const Surface& target) const {
  // Has to come first, because it binds the target for reading as well as drawing.
  target.bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  const glm::ivec2 end = origin + size;
  const glm::ivec2 targetEnd = target.origin + target.size;
  glBlitFramebuffer(origin.x, origin.y, end.x, end.y, target.origin.x, target.origin.y, targetEnd.x,
                    targetEnd.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Screenshot Surface::read() const {
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * size.x;
  Screenshot shot{size.x, size.y, std::vector<std::uint8_t>(rowBytes * size.y)};
  bind();
  glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
  // GL's rows start at the bottom.
  const auto row = [&](int y) { return shot.rgba.begin() + y * rowBytes; };
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return shot;
}

Target::Target(glm::ivec2 size) : texture_(glm::max(size, 1)) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
}

void Target::resize(glm::ivec2 size) {
  // Compares the clamped size, or a size of 0 would rebuild the 1x1 texture on each call. The old
  // GL objects are swapped into the temporary and go with it.
  if (glm::max(size, 1) != this->size()) *this = Target(size);
}

}  // namespace engine::gl
