#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Box.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace engine {

class Painter;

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

  /// Whether it takes its shape from a texture, and not just from its rectangle.
  virtual bool isTextured() const { return true; }

  // For the renderer. `area` is its object's Rect, if there is one, and all is in local units.

  virtual void paint(Painter& painter, const std::optional<Box>& area) const = 0;
  /// Where nothing shows through it at full alpha; empty if there is no such place.
  virtual Box solidPart(const std::optional<Box>& /*area*/) const { return {}; }

 private:
  Graphic* asGraphic() final { return this; }
};

/// Its graphics are sorted among themselves as in the world, and then drawn together as one: at
/// `order` and its own depth in the world, at its place in the hierarchy on a canvas.
class SortingGroup final : public Component {
 public:
  int order = 0;

 private:
  void describe(Appearance& appearance) const override;
};

}  // namespace engine
