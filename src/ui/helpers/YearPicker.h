/*
 * Binds a panel of children to one snap scroller that setUp() builds on creation, with the axis
 * fixed by the derived class.
 */
#pragma once

#include "data/Prelude.h"
#include "engine/canvas/SnapScroller.h"

#include <optional>
#include <vector>

namespace game {

/// Picks a year by scrolling the children of a panel past a mark.
class YearPicker : public Component {
 public:
  Ref<Rect> yearsScrollingPanel;
  // Overwritten by setUp() with the panel's children, so a list filled in beforehand is lost.
  std::vector<ObjectRef> yearsButtons;
  Ref<Rect> yearsCenter;
  // Empty until setUp() has run; before that update() does nothing and the scroll calls throw
  // std::bad_optional_access.
  std::optional<SnapScroller> yearsVerticalScroller;
  float coefficient = 0;
  float minCoefficient = 0;
  int starElement = 0;
  // SetDate() reads it at the call, so changing it alone scrolls nothing.
  int yearsSet = 0;

  void setUp();
  void YearsScrollUp() { yearsVerticalScroller.value().scrollUp(); }
  void YearsScrollDown() { yearsVerticalScroller.value().scrollDown(); }

 protected:
  explicit YearPicker(SnapScrollerDef::Axis axis) : axis_(axis) {}

 private:
  void whenCreated() override { setUp(); }
  void update() override;

  SnapScrollerDef::Axis axis_;
};

class ScrollingHorizontalUI final : public YearPicker {
 public:
  ScrollingHorizontalUI() : YearPicker(SnapScrollerDef::Axis::Horizontal) {}
};

class ScrollingVerticalUI final : public YearPicker {
 public:
  ScrollingVerticalUI() : YearPicker(SnapScrollerDef::Axis::Vertical) {}

  void SetDate() { yearsVerticalScroller.value().snapTo(yearsSet); }
};

}  // namespace game
