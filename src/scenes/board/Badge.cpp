#include "scenes/board/Badge.h"

#include "scenes/board/BadgeLayout.h"
#include "scenes/board/Geometry.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

#include <algorithm>

namespace scenes {

using namespace engine;

namespace {
/// The share of the way that is left to go after each frame of a glide.
constexpr float glide = 0.55f;
}  // namespace

Vec2 Badge::home() const {
  // A plate that is scaled up grows away from the head below it.
  const float growth = (object().localScale().y - 1) * height / 2;
  return object().parent()->toWorld({0, growth, 0});
}

Vec2 Badge::size() {
  fitPlate();
  // A giant's long number gives up size rather than reach into the next tower's.
  const float scale = object().worldScale().x;
  const float shrink = std::min(1.f, geometry::towerWidth / (width_ * scale));
  Object& face = def_.plate->object();
  if (face.localScale().x != shrink) face.setLocalScale(Vec3(shrink));
  return Vec2(width_, height) * scale * shrink;
}

void Badge::moveTo(Vec2 place) {
  const Object& label = *object().parent();
  const float scale = label.worldScale().x;
  if (scale < 0.01f) return;  // its owner has shrunk away
  const Vec3 goal((place - Vec2(label.position())) / scale, 0);
  const Vec3 rest = object().localPosition() - goal;
  const bool arrives = !isPlaced_ || glm::length(rest) < 0.002f;
  isPlaced_ = true;
  if (rest != Vec3()) object().setLocalPosition(arrives ? goal : goal + rest * glide);
}

void Badge::whenStarted() {
  if (const Ref<BadgeLayout> layout = object().getInParents<BadgeLayout>()) layout->add(this);
}

void Badge::fitPlate() {
  if (width_ > 0 && def_.number->text() == fittedText_) return;
  fittedText_ = def_.number->text();
  const Vec2 natural = Pictures::size(def_.plate->picture()) / pixelsPerUnit;
  width_ = std::max(natural.x, def_.number->measure().x + def_.margin);
  def_.plate->size = Vec2(width_, natural.y);
}

}  // namespace scenes
