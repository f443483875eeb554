#pragma once

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class Rect;
class SortingGroup;

/// What an object's components say about how it, and everything under it, is drawn and pressed.
struct Appearance {
  const Rect* rect = nullptr;
  const Canvas* canvas = nullptr;
  const CanvasGroup* canvasGroup = nullptr;
  const SortingGroup* sortingGroup = nullptr;
  const Button* button = nullptr;
  bool clips = false;
  /// Its Rect takes the pointer even where nothing is drawn.
  bool takesPointer = false;
};

}  // namespace engine
