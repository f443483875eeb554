/*
 * Derives a rectangle from a fixed size plus a share of the parent's, reading up through the
 * parents on demand. Positions are stored in the objects instead, so attaching or resizing ends in
 * a pass down the children that shifts them with their anchors.
 */
#include "engine/canvas/Rect.h"

#include "engine/draw/Appearance.h"
#include "engine/scene/Object.h"

namespace engine {

Rect::Rect(RectDef def) : def_(def) {}

Vec2 Rect::size() const {
  return def_.stretch == Vec2() ? def_.size : def_.size + def_.stretch * parentBox().size();
}

void Rect::setSize(Vec2 size) {
  const Box before = box();
  // In a parent 100 wide with a stretch of 1, asking for 80 stores -20, which size() turns back
  // into 80.
  def_.size = size - def_.stretch * parentBox().size();
  moveChildren(before, box());
}

Vec2 Rect::anchoredPosition() const {
  return Vec2(object().localPosition()) - parentBox().at(def_.anchor);
}

void Rect::setAnchoredPosition(Vec2 position) {
  object().setLocalPosition({parentBox().at(def_.anchor) + position, object().localPosition().z});
}

Vec2 Rect::min() const { return box().min; }

Vec2 Rect::max() const { return box().max; }

bool Rect::contains(Vec3 worldPoint) const { return box().contains(object().toLocal(worldPoint)); }

Box Rect::box() const { return boxWithin(def_.stretch == Vec2() ? Vec2() : parentBox().size()); }

Box Rect::boxWithin(Vec2 parentSize) const {
  const Vec2 size = def_.size + def_.stretch * parentSize;
  return {-def_.pivot * size, (1.f - def_.pivot) * size};
}

void Rect::whenAttached() {
  setAnchoredPosition(def_.position);
  // Children placed before this was attached hung from a point at the origin, so that empty box is
  // the starting one.
  moveChildren({}, box());
}

void Rect::describe(Appearance& appearance) const {
  if (!appearance.rect) appearance.rect = this;
}

Box Rect::parentBox() const {
  const ObjectRef parent = object().parent();
  const Ref<Rect> rect = parent ? parent->get<Rect>() : nullptr;
  return rect ? rect->box() : Box{};
}

// Children are moved by as much as their anchors were, which leaves any tween's offset in place.
void Rect::moveChildren(const Box& before, const Box& after) {
  if (before == after) return;
  for (const auto& child : object().childSpan()) {
    const Ref<Rect> rect = child->get<Rect>();
    if (!rect) continue;
    const Vec2 shift = after.at(rect->def_.anchor) - before.at(rect->def_.anchor);
    child->setLocalPosition(child->localPosition() + Vec3(shift, 0));
    // box() would already give the new size here, so the child's old corners are rebuilt from the
    // parent's old size.
    rect->moveChildren(rect->boxWithin(before.size()), rect->boxWithin(after.size()));
  }
}

}  // namespace engine
