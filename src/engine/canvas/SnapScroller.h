#pragma once

#include "engine/canvas/Rect.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

struct SnapScrollerDef {
  enum class Axis { Horizontal, Vertical };

  Axis axis = Axis::Horizontal;
  Ref<Rect> panel;  // the parent of the elements, which is what moves
  std::vector<ObjectRef> elements;
  Ref<Rect> center;
  float coefficient = 0;     // scale lost by an element for each canvas unit from the centre
  float minCoefficient = 0;  // the smallest that an element gets
  int startElement = 0;
};

/// A row or column that is dragged past a mark and comes to rest with one element on it. Its owner
/// calls start() once, and then update() in every frame.
class SnapScroller final : public Tracked {
 public:
  explicit SnapScroller(SnapScrollerDef def) : def_(std::move(def)) {}

  void start();
  void update();

  /// To the next element, and to the one before. Both stop at the ends.
  void scrollUp() { snapTo(selected_ + 1); }
  void scrollDown() { snapTo(selected_ - 1); }
  void snapTo(int element);
  int selected() const { return selected_; }

 private:
  /// Along the axis, in the panel's units.
  float distanceOf(int element) const;
  void slide(float distance);
  void drag(Vec2 screenDelta);
  void selectNearest();

  SnapScrollerDef def_;
  int selected_ = 0;
  bool isDragged_ = false;
};

}  // namespace engine
