#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;

namespace engine {

struct RenderTexture;

struct DisplayDef {
  std::string title;
  int width = 540;
  int height = 960;
  /// No window: needs neither a display nor a GPU.
  bool offscreen = true;
};

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top

  Color at(int x, int y) const;  // from the top left
  /// Throws std::runtime_error, naming the file.
  void savePng(const std::filesystem::path& file) const;
};

/// A GL context, with its resizable high-DPI window unless it is off screen, and the renderer that
/// draws the running engine's scene into it. Made after the engine and destroyed before it.
class Display final {
 public:
  /// Throws std::runtime_error with one clear line if there is no display or no GL.
  explicit Display(const DisplayDef& def);
  ~Display();

  /// Draws the cameras' view, Screen::size() pixels large, in the middle of the surface.
  void draw();
  /// Shows what was drawn; off screen, waits until it is finished.
  void present();
  /// What was last drawn. In a window, ask before present().
  Screenshot capture() const;
  /// Throws std::logic_error if no camera has drawn into it.
  Screenshot capture(const RenderTexture& texture) const;

  int drawCalls() const;  // in the last draw
  std::size_t textureBytes() const;

  glm::ivec2 surfaceSize() const;  // pixels
  SDL_Window* window() const;
  void setIcon(std::string_view picture);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
