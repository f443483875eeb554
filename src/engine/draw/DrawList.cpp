/*
 * Walks the scene and lists what is to be drawn, or what can take the pointer, from bottom to top.
 * visit() hands a Context down the tree and adds an item for each graphic that counts, together
 * with a run, which is a chain of items that stay together. closeGroup() joins the runs under a
 * canvas or sorting group into one, and gather() sorts the runs left over and follows their chains
 * into ordered_. The purpose decides which items are kept, and dropHidden() serves drawing alone.
 */
#include "engine/draw/DrawList.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Rect.h"
#include "engine/draw/Appearance.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {
namespace {

/// Below this, nothing reaches an 8-bit screen.
constexpr float faintestAlpha = 1.f / 512;
/// Depths are compared in these steps, so that rounding in a rotation cannot reorder a figure.
constexpr float depthStep = 1e-4f;

/// A pressed button shrinks by this share and drops by this many of its own units.
constexpr float pressShrink = 0.06f;
constexpr float pressDrop = 3;

Placement sunk(const Placement& button, const Box& area, float sinking) {
  const float scale = 1 - pressShrink * sinking;
  // Scaling about the pixel origin would move the button, so the shift puts its centre back before
  // the drop. Fully pressed, with its centre at (100, 50) and a yAxis of (0, 2), the shift is (6,
  // 3) - (0, 6), and the centre lands on (100, 44).
  const Vec2 shift = button(area.centre()) * (1 - scale) - button.yAxis * (pressDrop * sinking);
  return {shift, {scale, 0}, {0, scale}};
}

bool hides(const DrawItem& item, const Box& screen) {
  // A narrowed clip, a see-through colour or a turned item could leave pixels uncovered; for a
  // turned one, bounds() is larger than the shape itself.
  if (item.color.a < 1 || item.clip != screen || !item.placement.isUpright()) return false;
  // A pixel is filled when its centre is covered, which forgives rounding in a canvas's fit.
  const Box solid = item.placement.bounds(item.graphic->solidPart(item.area)).grown(0.25f);
  return solid.contains(screen.min) && solid.contains(screen.max);
}

}  // namespace

// Needs a graphic, which a list gathered for the pointer may lack.
void DrawItem::paint(Painter& painter) const {
  painter.brush = {.placement = placement, .clip = clip, .color = color};
  graphic->paint(painter, area);
}

bool DrawItem::isUnder(Vec2 pixel) const {
  // Takes the pixel back into the item's own units, so a turned rectangle is tested by its true
  // edges and not by its bounds.
  return area && clip.contains(pixel) && area->contains(placement.pointUnder(pixel));
}

void DrawList::gatherScreen(Purpose purpose) { gather(Camera::screenView(), purpose); }

void DrawList::gather(const View& view, Purpose purpose) {
  Canvas::fitAll();
  worldToPixels_ = view.worldToPixels();
  purpose_ = purpose;
  items_.clear();
  following_.clear();
  runs_.clear();
  canvases_.clear();
  ordered_.clear();

  const Box screen{{}, view.size};
  visit(Scenes::root(), {.clip = screen});
  // Canvases join only after the walk, so that no enclosing group can take them in.
  runs_.insert(runs_.end(), canvases_.begin(), canvases_.end());
  sortRuns(0);
  for (const Run& run : runs_) {
    for (int index = run.first; index >= 0; index = following_[index]) {
      // Pointers are taken only now that items_ has stopped growing; the next gather makes them
      // stale.
      ordered_.push_back(&items_[index]);
    }
  }
  if (purpose == Purpose::Drawing) dropHidden(screen);
}

const DrawItem* DrawList::topmostUnder(Vec2 pixel, std::span<const ObjectRef> ignored) const {
  const auto found = std::find_if(ordered_.rbegin(), ordered_.rend(), [&](const DrawItem* item) {
    return item->isUnder(pixel) && std::ranges::count(ignored, ObjectRef(item->object)) == 0;
  });
  return found != ordered_.rend() ? *found : nullptr;
}

// The context is a copy: what an object changes in it reaches its children but not its siblings.
void DrawList::visit(Object& object, Context context) {
  Appearance appearance;
  for (const auto& component : object.componentSpan()) {
    if (component->isLive()) component->describe(appearance);
  }
  std::optional<Box> area;
  if (appearance.rect) area = appearance.rect->boxWithin(context.parentSize);
  inherit(object, appearance, area, context);
  // Skips the whole subtree, since group alphas only multiply downwards and a cleared
  // blocksPointer stays cleared. Groups of 0.05 and 0.03 give 0.0015, which is too faint to draw,
  // yet the pointer still finds what is in them.
  if (purpose_ == Purpose::Drawing ? context.alpha < faintestAlpha : !context.blocksPointer) return;

  const std::size_t firstRun = runs_.size();
  addItems(object, appearance, area, context);
  const auto children = object.childSpan();
  const auto active = object.childActivity();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (active[i]) visit(*children[i], context);
  }
  if (appearance.canvas || appearance.sortingGroup) closeGroup(object, appearance, firstRun);
}

void DrawList::inherit(const Object& object, const Appearance& appearance,
                       const std::optional<Box>& area, Context& context) const {
  // Without a Rect here, rectangles directly below are laid out in a parent of zero size.
  context.parentSize = area ? area->size() : Vec2();
  if (appearance.canvas) context.onCanvas = true;
  if (const CanvasGroup* group = appearance.canvasGroup) {
    context.alpha *= std::clamp(group->alpha, 0.f, 1.f);
    context.blocksPointer &= group->blocksPointer;
  }
  if (!area) return;

  // Only the look sinks: a finger on the button's very edge must not slip off it.
  const float sinking = appearance.button ? appearance.button->sinking() : 0;
  if (sinking != 0 && purpose_ == Purpose::Drawing) {
    // placementOf() already includes the sinking of any outer button, so the new one is applied
    // after it, on the left.
    context.sinking =
        sunk(placementOf(object, context), *area, sinking) * context.sinking.value_or(Placement{});
  }
  if (appearance.clips) {
    context.clip = context.clip.intersection(placementOf(object, context).bounds(*area));
  }
}

void DrawList::addItems(Object& object, const Appearance& appearance,
                        const std::optional<Box>& area, const Context& context) {
  const auto itemOf = [&](Graphic* graphic, Color color) {
    return DrawItem{&object, graphic,         area, placementOf(object, context), context.clip,
                    color,   context.onCanvas};
  };
  // Added before the object's graphics, so at equal order it lies beneath them.
  if (purpose_ == Purpose::Pointer && appearance.takesPointer && area) add(itemOf(nullptr, {}), 0);

  for (const auto& component : object.componentSpan()) {
    Graphic* graphic = component->isLive() ? component->asGraphic() : nullptr;
    if (!graphic) continue;
    Color color = graphic->color * graphic->material.color;
    color.a *= context.alpha;
    if (purpose_ == Purpose::Drawing ? color.a >= faintestAlpha : graphic->blocksPointer && area) {
      add(itemOf(graphic, color), graphic->order);
    }
  }
}

void DrawList::add(const DrawItem& item, int order) {
  const auto index = static_cast<int>(items_.size());
  items_.push_back(item);
  // Each item starts as a run of its own, and -1 marks the end of the chain.
  following_.push_back(-1);
  runs_.push_back({order, depthOf(*item.object), index, index});
}

void DrawList::closeGroup(const Object& object, const Appearance& appearance,
                          std::size_t firstRun) {
  if (firstRun == runs_.size()) return;
  // A canvas keeps the order of the walk, whatever the order and depth of its graphics. In a
  // sorting group, items 3 and 4 with orders 2 and 0 become the chain 4, 3, which then moves as
  // one run.
  if (!appearance.canvas) sortRuns(firstRun);
  for (std::size_t i = firstRun; i + 1 < runs_.size(); ++i) {
    following_[runs_[i].last] = runs_[i + 1].first;
  }
  const Run group{
      .order = appearance.canvas ? appearance.canvas->sortingOrder : appearance.sortingGroup->order,
      .depth = depthOf(object),
      .first = runs_[firstRun].first,
      .last = runs_.back().last};
  runs_.resize(firstRun);
  // A canvas is sorted against the whole scene, even from inside another one.
  (appearance.canvas ? canvases_ : runs_).push_back(group);
}

void DrawList::sortRuns(std::size_t firstRun) {
  std::ranges::sort(std::span(runs_).subspan(firstRun), std::less(),
                    [](const Run& run) { return std::tuple(run.order, -run.depth, run.first); });
}

void DrawList::dropHidden(const Box& screen) {
  const auto cover = std::find_if(ordered_.rbegin(), ordered_.rend(),
                                  [&](const DrawItem* item) { return hides(*item, screen); });
  coversView_ = cover != ordered_.rend();
  // The reverse iterator's base is one past the cover, so stepping back keeps the cover itself: if
  // the third of five items hides the view, the first two go.
  if (coversView_) ordered_.erase(ordered_.begin(), std::prev(cover.base()));
}

Placement DrawList::placementOf(const Object& object, const Context& context) const {
  const Mat4& world = object.worldMatrix();
  // The axes have a w of 0 and the origin has 1, so the view's offset moves only the origin.
  const Placement placement{worldToPixels_ * world[3], worldToPixels_ * world[0],
                            worldToPixels_ * world[1]};
  return context.sinking ? *context.sinking * placement : placement;
}

float DrawList::depthOf(const Object& object) const {
  const float depth = (worldToPixels_ * object.worldMatrix()[3]).z;
  // Rounds to the nearest step, so 0.00008 and 0.00012 both become 1. Not-a-number becomes 0,
  // because it would break the ordering that the sort relies on.
  return std::isnan(depth) ? 0 : std::floor(depth / depthStep + 0.5f);
}

}  // namespace engine
