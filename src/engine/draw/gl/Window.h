#pragma once

#include "engine/draw/Display.h"

#include <memory>

namespace engine::gl {

/// SDL's video subsystem, a window and its current OpenGL ES 3 context.
class Window final {
 public:
  /// Throws std::runtime_error with one clear line.
  explicit Window(const DisplayDef& def);

  SDL_Window* handle() const { return window_.get(); }
  glm::ivec2 pixelSize() const;
  void swap();
  void setIcon(std::string_view picture);

 private:
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine::gl
