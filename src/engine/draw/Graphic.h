#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

/// Picture pixels to a world unit. A graphic without a Rect is sized in world units, so a figure
/// shown on a canvas is scaled up by this much to keep its size.
inline constexpr float pixelsPerUnit = 75;

/// A named tint that several graphics share, such as the colour of a skin.
struct Material {
  std::string name;
  Color color;
};

/// Something drawn at its object while it is live.
///
/// In the world, graphics are drawn by `order`, then from far to near, then in hierarchy order. On
/// a canvas they are drawn in hierarchy order, all at the canvas's sorting order.
class Graphic : public Component {
 public:
  Color color;
  Material material;  // multiplies `color`
  int order = 0;
  /// On a canvas: its Rect takes the pointer and keeps it from what lies below, however transparent
  /// it is. The press goes to the nearest handler on or above its object.
  bool blocksPointer = false;
};

/// Its graphics are sorted among themselves as in the world, and then drawn together as one: at
/// `order` and its own depth in the world, at its place in the hierarchy on a canvas.
class SortingGroup final : public Component {
 public:
  int order = 0;
};

}  // namespace engine
