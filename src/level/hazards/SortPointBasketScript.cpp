/*
 * Spaces the points of each basket's two rows evenly around the middle of their row.
 */
#include "level/hazards/SortPointBasketScript.h"

namespace game {
namespace {

constexpr float pointSpacing = 0.425f;

void centreRow(ObjectRef row, int count) {
  for (int index = 0; index < count; ++index) {
    // Three points get the steps -1, 0 and 1; four run from -1.5 to 1.5.
    const float steps = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    const ObjectRef point = row->child(index);
    point->setPosition(row->position() + Vec3(pointSpacing * steps, 0, 0));
    point->name = "Point";
  }
}

}  // namespace

void SortPointBasketScript::sort() {
  for (const ObjectRef basket : object().children()) {
    const int count = basket->child(0)->childCount();
    centreRow(basket->child(0), count);
    // The second row needs at least as many children as the first.
    centreRow(basket->child(1), count);
  }
}

}  // namespace game
