#pragma once

#include "engine/draw/Box.h"
#include "engine/scene/Component.h"

namespace engine {

/// Anchors and pivots, as shares of a rectangle from its bottom left.
struct Anchor {
  static constexpr Vec2 topLeft{0, 1};
  static constexpr Vec2 top{0.5f, 1};
  static constexpr Vec2 topRight{1, 1};
  static constexpr Vec2 left{0, 0.5f};
  static constexpr Vec2 center{0.5f, 0.5f};
  static constexpr Vec2 right{1, 0.5f};
  static constexpr Vec2 bottomLeft{0, 0};
  static constexpr Vec2 bottom{0.5f, 0};
  static constexpr Vec2 bottomRight{1, 0};
};

/// In canvas units, y up.
struct RectDef {
  Vec2 anchor = Anchor::center;  // the point of the parent's rectangle that it hangs from
  Vec2 position;                 // of its pivot, from that point
  Vec2 size;
  Vec2 stretch;  // the share of the parent's size that is added to `size`
  Vec2 pivot = Anchor::center;

  /// Covers the parent, less a margin on every side.
  static RectDef filling(float margin = 0) {
    return {.size = Vec2(-2 * margin), .stretch = Vec2(1)};
  }
};

/// Gives its object a rectangle, and its local position from the parent's rectangle (a point at the
/// origin if the parent has none). The object can still be moved and tweened as any other: when the
/// parent is resized it keeps its offset from the anchor.
class Rect final : public Component {
 public:
  explicit Rect(RectDef def = {});

  Vec2 size() const;
  void setSize(Vec2 size);
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);

  /// Its corners in the object's local space.
  Vec2 min() const;
  Vec2 max() const;
  bool contains(Vec3 worldPoint) const;

  Box box() const;
  /// As box(), for a caller that already knows the size of the parent's rectangle.
  Box boxWithin(Vec2 parentSize) const;

 private:
  void whenAttached() override;
  void describe(Appearance& appearance) const override;

  Box parentBox() const;
  void moveChildren(const Box& before, const Box& after);

  RectDef def_;
};

}  // namespace engine
