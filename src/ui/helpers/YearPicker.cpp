/*
 * Builds a snap scroller from the panel's children and drives it every frame.
 */
#include "ui/helpers/YearPicker.h"

namespace game {

void YearPicker::setUp() {
  yearsButtons = yearsScrollingPanel->object().children();
  // A later setUp() replaces the scroller with one made from the panel's children at that time,
  // starting from starElement again.
  yearsVerticalScroller.emplace(SnapScrollerDef{.axis = axis_,
                                                .panel = yearsScrollingPanel,
                                                .elements = yearsButtons,
                                                .center = yearsCenter,
                                                .coefficient = coefficient,
                                                .minCoefficient = minCoefficient,
                                                .startElement = starElement});
  yearsVerticalScroller->start();
}

void YearPicker::update() {
  if (yearsVerticalScroller) yearsVerticalScroller->update();
}

}  // namespace game
