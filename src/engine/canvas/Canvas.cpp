/*
 * Sizes each canvas to the screen and places it in front of the main camera. Enabled canvases are
 * kept in a list that is fitted at the start of each frame, and each one fits itself again in its
 * late update. fit() remembers its last result and the matrix it led to, so that an unchanged
 * canvas costs no update.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/Rect.h"
#include "engine/draw/Appearance.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace engine {
namespace {

/// World units in front of the camera.
constexpr float canvasDistance = 10;

struct LiveCanvases final : System {
  void beginFrame() override { Canvas::fitAll(); }

  std::vector<Ref<Canvas>> list;
};

}  // namespace

ObjectRef Canvas::hitTest(Vec2 screenPosition, std::span<const ObjectRef> ignored) {
  return service<PointerRouter>().objectUnder(screenPosition, ignored);
}

void Canvas::fitAll() {
  for (const Ref<Canvas> canvas : service<LiveCanvases>().list) canvas->fit();
}

void Canvas::whenAttached() {
  rect_ = object().get<Rect>();
  // fit() uses rect_ without a check, so it must be set first.
  if (!rect_) rect_ = object().add<Rect>();
  fit();
}

void Canvas::whenEnabled() {
  service<LiveCanvases>().list.emplace_back(this);
  fit();
}

void Canvas::whenDisabled() { std::erase(service<LiveCanvases>().list, Ref<Canvas>(this)); }

void Canvas::describe(Appearance& appearance) const { appearance.canvas = this; }

void Canvas::fit() {
  const View view = Camera::screenView();
  const Vec2 ratio = view.size / referenceSize;
  // With a reference of 540 x 960 and a view of 1080 x 2400 the ratios are 2 and 2.5. Matching
  // width gives 2 and a canvas of 540 x 1200; matching height gives 2.5 and 432 x 960.
  const float pixelsPerUnit =
      std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
  const ObjectRef parent = object().parent();
  const Fit wanted{.size = view.size / pixelsPerUnit,
                   .position = view.position + view.rotation * Vec3(0, 0, canvasDistance),
                   .rotation = view.rotation,
                   .scale = pixelsPerUnit / view.zoom()};
  // Moving the canvas makes every matrix under it stale, so it is left alone while nothing changed.
  if (wanted == fit_ && object().worldMatrix() == fittedMatrix_) return;

  rect_->setSize(wanted.size);
  // Dividing by the parent's scale cancels it: for a wanted 0.02 under a parent scaled by 2, the
  // local scale is 0.01.
  object().setLocalScale(wanted.scale / (parent ? parent->worldScale() : Vec3(1)));
  object().setRotation(wanted.rotation);
  object().setPosition(wanted.position);
  fit_ = wanted;
  // Read back after the moves, so the next fit() also notices when the object or a parent was
  // moved under an unchanged view.
  fittedMatrix_ = object().worldMatrix();
}

void CanvasGroup::describe(Appearance& appearance) const { appearance.canvasGroup = this; }

void Clip::describe(Appearance& appearance) const { appearance.clips = true; }

}  // namespace engine
