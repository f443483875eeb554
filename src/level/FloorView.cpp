/*
 * Wraps one floor object and reaches its parts by child index alone: 0 holds the highlight
 * markers, 1 the wall sprites and 2 the anchors. No child is cached, so each call works on the
 * scene as it stands, and reordering those children breaks the lookups without a compile error.
 */
#include "level/FloorView.h"

namespace game {

std::vector<ObjectRef> FloorView::allIn(ObjectRef towers) {
  std::vector<ObjectRef> floors;
  for (const auto& tower : towers->childSpan()) {
    for (const auto& root : tower->childSpan()) {
      for (const auto& floor : root->childSpan()) floors.emplace_back(*floor);
    }
  }
  return floors;
}

ObjectRef FloorView::anchor(StaticKeyEnum::FloorPosType position) const {
  const ObjectRef anchors = floor_->child(2);
  const int index = static_cast<int>(position);
  // The enum's number is the child index, so the anchors must stand in enum order. A value without
  // a name gives null.
  return enumName(position).empty() ? nullptr : anchors->child(index);
}

ObjectRef FloorView::occupant(StaticKeyEnum::FloorPosType position) const {
  const ObjectRef place = anchor(position);
  return place->childCount() > 0 ? place->child(0) : nullptr;
}

bool FloorView::hasWalls() const {
  // The shared parent counts too: with it switched off there are no walls, whichever look is set.
  return sprites()->isActive() &&
         (sprite(Look::Middle)->isActive() || sprite(Look::Top)->isActive());
}

void FloorView::setLook(Look look) const {
  for (const Look each : {Look::Middle, Look::Top}) sprite(each)->setActive(each == look);
}

void FloorView::setHighlight(Highlight highlight) const {
  const ObjectRef markers = floor_->child(0);
  markers->child(0)->setActive(highlight == Highlight::Reachable);
  markers->child(1)->setActive(highlight == Highlight::Aimed);
}

void FloorView::setName(int tower, int floor) const {
  floor_->name = fmt::format("Floor_{}  Tower_{}", floor, tower);
}

}  // namespace game
