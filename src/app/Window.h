#pragma once

#include "app/Game.h"
#include "engine/draw/Display.h"

#include <chrono>

union SDL_Event;
struct SDL_WindowEvent;

namespace app {

/// The game in a desktop window, in real time.
class Window final {
 public:
  /// Throws if there is no display or no GL.
  explicit Window(const Options& options);

  /// Returns when the window is closed or the process is asked to end.
  void run();

  /// The part of a surface that the game fills: all of it from 3:4 to 9:21, and beyond those shapes
  /// the middle.
  static glm::ivec2 letterboxed(glm::ivec2 surface);

 private:
  using Clock = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  engine::Vec2 toScreen(int windowX, int windowY) const;
  void frame();
  void pace();

  Game game_;
  engine::Display display_;
  Clock::time_point lastFrame_ = Clock::now();
  Clock::time_point nextFrame_ = lastFrame_;
  bool isClosing_ = false;
  bool keepsAwake_ = false;
};

/// The user's own folder for the save and the journals.
std::filesystem::path userDataFolder();

}  // namespace app
