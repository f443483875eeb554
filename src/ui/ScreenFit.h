#pragma once

#include "data/Prelude.h"

#include <vector>

namespace engine {
class Canvas;
}

namespace game {

/// How the cameras and canvases meet a screen: one of 15:9 or taller keeps the layout's width, and
/// any other keeps its height.
struct ScreenFit {
  float orthographicSize = 0;
  float matchWidthOrHeight = 0;

  /// `size` is a ninth of half the width that a tall screen shows, in world units.
  static ScreenFit forScreen(int width, int height, float size);

  /// Fits the main camera, if there is one, and those of the canvases that still exist.
  void apply(const std::vector<Ref<Canvas>>& canvases) const;
};

}  // namespace game
