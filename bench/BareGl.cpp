/*
 * Draws a fixed scene of textured quads directly through GL ES and times another frame function
 * against it. The constructor builds the program, texture, offscreen target and vertex layout
 * once, and needs a current context. Each drawFrame then rebuilds the whole vertex list through
 * addQuad, uploads it and draws it in one call. compareWithBareGl lets such a frame and the
 * caller's take turns and reports their medians.
 */
#include "BareGl.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>

namespace bench {
namespace {

using engine::Vec2;

// The vertex shader divides by half of these, 270 and 480, so a change here needs the same change
// there.
constexpr int width = 540;
constexpr int height = 960;
constexpr int textureSide = 1024;
/// Where the sprite is in the texture, beside the backdrop.
constexpr Vec2 spriteTexel{600, 0};

// Maps pixels to clip space with y upwards: x = 405 gives 405 / 270 - 1 = 0.5.
constexpr auto vertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
  uv = vertexUv;
  tint = color;
  gl_Position = vec4(position / vec2(270.0, 480.0) - 1.0, 0.0, 1.0);
})";

constexpr auto fragmentSource = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * tint; })";

GLuint makeProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, vertexSource), std::pair(GL_FRAGMENT_SHADER, fragmentSource)}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  return program;
}

GLuint makeTexture(int textureWidth, int textureHeight, const void* texels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureWidth, textureHeight, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texels);
  // The default minifying filter wants mipmaps. With level 0 alone the texture would be incomplete
  // and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

/// A gradient and a disc.
std::vector<unsigned> paintTexels() {
  constexpr float radius = BareGl::spriteSide / 2;
  std::vector<unsigned> texels;
  for (unsigned y = 0; y < textureSide; ++y) {
    for (unsigned x = 0; x < textureSide; ++x) {
      const bool inDisc = glm::distance(Vec2(x, y), spriteTexel + radius) < radius;
      // Bytes in memory run red, green, blue, alpha on a little-endian machine. The gradient adds
      // at most 1023 / 4 = 255, which fills the red byte without carrying into green. Texels
      // outside the disc are zero in colour and alpha, as the blending in drawFrame needs.
      texels.push_back(x < width ? 0xfff08000 + y / 4 : inDisc ? 0xff2bb7ff : 0);
    }
  }
  return texels;
}

double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because nth_element reorders it. The list must not be empty; of 600 values it picks
// index 300, the upper of the two middle ones.
double median(std::vector<double> values) {
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

}  // namespace

// The swing leaves half a sprite at each edge: x stays within 270 ± 238, that is 32 to 508, and y
// within 480 ± 448.
Vec2 BareGl::spritePosition(int sprite, int frame) {
  const Vec2 phase =
      Vec2(1.7f, 2.3f) * static_cast<float>(sprite) + 0.02f * static_cast<float>(frame);
  const Vec2 screen(width, height);
  return screen / 2.f + (screen - spriteSide) / 2.f * Vec2(std::sin(phase.x), std::cos(phase.y));
}

BareGl::BareGl()
    : program_(makeProgram()),
      texture_(makeTexture(textureSide, textureSide, paintTexels().data())) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         makeTexture(width, height, nullptr), 0);

  glGenVertexArrays(1, &layout_);
  glBindVertexArray(layout_);
  glGenBuffers(1, &buffer_);
  // Must be bound before the attributes are described, since glVertexAttribPointer records the
  // buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Only the colour is not GL_FLOAT, so only its bytes are normalized, 255 becoming 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          std::bit_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void BareGl::drawFrame() {
  ++frame_;
  vertices_.clear();
  // The backdrop goes first because blending follows the order of the vertices.
  addQuad({}, {width, height}, {});
  for (int sprite = 0; sprite < spriteCount; ++sprite) {
    addQuad(spritePosition(sprite, frame_) - spriteSide / 2, Vec2(spriteSide), spriteTexel);
  }

  // All state is set afresh, since the frame timed in between may have left other bindings behind.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  // Without this the timer would stop once the commands were queued, not once they were drawn.
  glFinish();
}

void BareGl::addQuad(Vec2 corner, Vec2 size, Vec2 texel) {
  static constexpr std::array<Vec2, 6> shares{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
  for (const Vec2& share : shares) {
    // One texel covers one pixel: a sprite's far corner gets u = (600 + 64) / 1024, about 0.648.
    vertices_.push_back({corner + size * share, (texel + size * share) / float{textureSide}});
  }
}

void compareWithBareGl(benchmark::State& state, const std::function<void()>& frame) {
  BareGl bare;
  std::vector<double> bareSeconds;
  std::vector<double> ownSeconds;
  for ([[maybe_unused]] auto iteration : state) {
    bareSeconds.push_back(secondsOf([&] { bare.drawFrame(); }));
    ownSeconds.push_back(secondsOf(frame));
    // Only the caller's frame counts as the iteration's time, so the benchmark must be registered
    // with UseManualTime.
    state.SetIterationTime(ownSeconds.back());
  }
  state.counters["bare_ms"] = median(bareSeconds) * 1000;
  state.counters["ratio"] = median(ownSeconds) / median(bareSeconds);
}

}  // namespace bench
