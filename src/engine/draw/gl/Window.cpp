/*
 * Brings up SDL's video subsystem, then a window, then an OpenGL ES 3 context, each of which needs
 * the one before. The members are declared in that order, so they are torn down in reverse, also
 * when a later step throws. Off screen, a hidden window of one pixel is enough to get a context.
 */
#include "engine/draw/gl/Window.h"

#include "engine/core/Services.h"
#include "engine/draw/atlas/Atlas.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace engine::gl {
namespace {

// Call it right after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Without a display, SDL falls back on a driver whose windows nobody can see.
bool windowsAreInvisible() {
  // SDL has no current driver until the video subsystem is up, so `Video` must have been
  // constructed.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

SDL_Window* openWindow(const DisplayDef& def) {
  if (!def.offscreen && windowsAreInvisible()) {
    throw std::runtime_error("There is no display to open a window on");
  }
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Off screen, the window only carries the context.
  const glm::ivec2 size = def.offscreen ? glm::ivec2(1) : glm::ivec2(def.width, def.height);
  const Uint32 flags =
      def.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window =
      SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, flags | SDL_WINDOW_OPENGL);
  if (!window) fail("Cannot open a window with OpenGL ES 3");
  return window;
}

// Undoes a multiplication by alpha: a channel of 64 with an alpha of 128 becomes 64 * 255 / 128 =
// 127. An alpha of 0 divides by 1 instead, and a channel above its alpha is capped at 255 so that
// it cannot spill into its neighbour.
std::uint32_t withStraightAlpha(std::uint32_t texel) {
  const std::uint32_t alpha = std::max(texel >> 24, 1u);
  const auto channel = [&](int shift) {
    return std::min((texel >> shift & 255) * 255 / alpha, 255u) << shift;
  };
  return (texel & 0xff000000) | channel(16) | channel(8) | channel(0);
}

}  // namespace

Window::Video::Video(bool offscreen) {
  if (offscreen) {
    // This priority outranks a driver that is chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls for the quit event that SDL would turn a signal into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
#ifdef SDL_VIDEO_DRIVER_WAYLAND
  // Wayland cannot work without this folder, and trying it would print a line of its own.
  if (!offscreen && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // Comes before the check, so the hint does not linger after a failure either.
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (result != 0) fail("Cannot reach a display");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const DisplayDef& def)
    : video_(def.offscreen),
      window_(openWindow(def), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) fail("OpenGL ES 3 is not available");
  if (!def.offscreen) SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::pixelSize() const {
  glm::ivec2 size;
  // Can exceed the size that was asked for: 800 units at a display scale of 2 are 1600 pixels.
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

void Window::swap() { SDL_GL_SwapWindow(window_.get()); }

void Window::setIcon(std::string_view picture) {
  auto& atlas = service<Atlas>();
  const auto& levels = atlas.picture(picture).levels;
  // Takes the second level if there is one and the first is sharp, otherwise the first.
  Atlas::Texels texels = atlas.texelsOf(levels[levels.size() > 1 && levels[0].sharp ? 1 : 0].patch);
  std::ranges::transform(texels.rgba, texels.rgba.begin(), withStraightAlpha);
  // The surface borrows the memory of `texels`, which has to outlive it. SDL makes its own copy
  // for the window, so both can go afterwards.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(texels.rgba.data(), texels.size.x, texels.size.y, 32,
                                         texels.size.x * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), icon);
  SDL_FreeSurface(icon);
}

}  // namespace engine::gl
