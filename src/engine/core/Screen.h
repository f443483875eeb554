#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

/// The area that the game is shown in. Screen positions are pixels from its bottom left corner.
struct Screen {
  static int width();
  static int height();
  static Vec2 size() { return {width(), height()}; }
  /// For the window's owner. Raises resized() and drops any lowered resolution.
  static void resize(int width, int height);
  static Event<>& resized();

  /// Draws at this many pixels, stretched over the screen.
  static void setResolution(int width, int height);
  static glm::ivec2 resolution();

  /// Whether the display is kept from going to sleep.
  static bool keepsAwake();
  static void setKeepAwake(bool awake);
};

}  // namespace engine
