/*
 * Derives a camera size and a canvas match from the screen's proportions, then applies them.
 */
#include "ui/ScreenFit.h"

#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"

namespace game {

ScreenFit ScreenFit::forScreen(int width, int height, float size) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // A 1080 by 2400 screen gives 2400 / 120 = 20 and is tall; 1080 by 1440 gives 12 and is not.
  const bool isTall = h / (w / 9) >= 15;
  if (isTall) return {.orthographicSize = h / w * size * 9, .matchWidthOrHeight = 0};
  return {.orthographicSize = w / h * size * 16 * 1.7777778f, .matchWidthOrHeight = 1};
}

void ScreenFit::apply(const std::vector<Ref<Canvas>>& canvases) const {
  if (const Ref<Camera> camera = Camera::main()) camera->orthographicSize = orthographicSize;
  for (const Ref<Canvas> canvas : canvases) {
    if (canvas) canvas->matchWidthOrHeight = matchWidthOrHeight;
  }
}

}  // namespace game
