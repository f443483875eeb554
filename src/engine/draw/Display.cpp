/*
 * Draws the scene into a window or an off-screen target and reads pictures back from it. draw()
 * works on the part of the surface that Screen::size() takes up, by way of a smaller target while
 * the resolution is lowered. present() then finishes the frame, and capture() copies pixels out.
 */
#include "engine/draw/Display.h"

#include "engine/core/Screen.h"
#include "engine/core/ServiceList.h"
#include "engine/draw/gl/Renderer.h"
#include "engine/draw/gl/Window.h"

#include <stb_image_write.h>

#include <fstream>

namespace engine {

Color Screenshot::at(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height)
    throw std::out_of_range("outside the screenshot");
  const auto channel = [&](int index) {
    // Four bytes to a pixel, row after row: in a picture 10 wide, the green of pixel (2, 1) is
    // byte (1 * 10 + 2) * 4 + 1 = 49.
    return static_cast<float>(rgba[(y * width + x) * 4 + index]) / 255;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

void Screenshot::savePng(const std::filesystem::path& file) const {
  std::ofstream stream(file, std::ios::binary);
  const auto write = [](void* target, void* bytes, int count) {
    static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), count);
  };
  // The flush also reports a file that could not be opened or a full disk, which the stream's
  // destructor would pass over in silence.
  if (stbi_write_png_to_func(write, &stream, width, height, 4, rgba.data(), 0) == 0 ||
      !stream.flush()) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}

struct Display::State {
  explicit State(const DisplayDef& def) : window(def) {
    if (def.offscreen) offscreen.emplace(glm::ivec2(def.width, def.height));
  }

  gl::Surface whole() const {
    return offscreen ? offscreen->surface() : gl::Surface{.size = window.pixelSize()};
  }

  gl::Surface screen() const {
    gl::Surface surface = whole();
    const glm::ivec2 size = Screen::size();
    // Centres the screen: one of 600 by 800 in a surface of 1000 by 800 starts at (200, 0).
    surface.origin = (surface.size - size) / 2;
    surface.size = size;
    return surface;
  }

  // Declared first, so that it is made before the renderer and the targets and outlives them.
  gl::Window window;
  gl::Renderer renderer;
  std::optional<gl::Target> offscreen;
  /// Drawn into first while the resolution is lowered.
  std::optional<gl::Target> lowered;
};

Display::Display(const DisplayDef& def) : state_(std::make_unique<State>(def)) {}

Display::~Display() = default;

void Display::draw() {
  // Comes before the sizes are read, so a screen size or resolution that a system changes here
  // already counts in this drawing.
  ServiceList::forEachSystem([](System& system) { system.beforeDraw(); });
  if (state_->offscreen) state_->offscreen->resize(Screen::size());
  const gl::Surface screen = state_->screen();
  if (screen.size != surfaceSize()) state_->whole().clear({0, 0, 0});

  // Limits each side on its own: asking for 2000 by 960 on a screen of 1080 by 1920 draws 1080 by
  // 960.
  const glm::ivec2 resolution = glm::min(Screen::resolution(), screen.size);
  std::optional<gl::Target>& lowered = state_->lowered;
  if (resolution == screen.size) {
    lowered.reset();
    state_->renderer.draw(screen);
    return;
  }
  if (!lowered) lowered.emplace(resolution);
  lowered->resize(resolution);
  state_->renderer.draw(lowered->surface());
  lowered->surface().stretchOver(screen);
}

void Display::present() {
  if (state_->offscreen) {
    glFinish();
  } else {
    state_->window.swap();
  }
}

Screenshot Display::capture() const {
  // The off-screen target changes size only in draw(), so reading all of it gives the last picture
  // even if the Screen was resized since.
  return (state_->offscreen ? state_->whole() : state_->screen()).read();
}

Screenshot Display::capture(const RenderTexture& texture) const {
  const gl::Target* target = state_->renderer.targetOf(texture);
  if (!target) throw std::logic_error("no camera has drawn into this texture");
  return target->surface().read();
}

int Display::drawCalls() const { return state_->renderer.drawCalls(); }

std::size_t Display::textureBytes() const {
  return state_->renderer.textureBytes() +
         (state_->lowered ? state_->lowered->texture().bytes() : 0);
}

glm::ivec2 Display::surfaceSize() const { return state_->whole().size; }

SDL_Window* Display::window() const { return state_->window.handle(); }

void Display::setIcon(std::string_view picture) { state_->window.setIcon(picture); }

}  // namespace engine
