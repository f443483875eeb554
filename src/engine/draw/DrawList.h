#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/draw/Placement.h"
#include "engine/draw/View.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Graphic;
class Object;
class Painter;
struct Appearance;

/// A graphic to draw, or a rectangle that takes the pointer, and where it is in view.
struct DrawItem {
  Object* object = nullptr;
  Graphic* graphic = nullptr;
  std::optional<Box> area;  // its object's Rect
  Placement placement;
  Box clip;  // pixels
  Color color;
  bool onCanvas = false;

  void paint(Painter& painter) const;
  bool isUnder(Vec2 pixel) const;
};

/// The active scene in the order it is drawn. Drawing and hit testing share it, so what is on top
/// for the eye is on top for the finger. Its items are good until the scene next changes.
class DrawList final {
 public:
  enum class Purpose { Drawing, Pointer };

  void gather(const View& view, Purpose purpose);
  void gatherScreen(Purpose purpose);

  /// From the bottom up. For drawing, they start at the topmost that hides the whole view.
  std::span<const DrawItem* const> items() const { return ordered_; }
  std::span<const DrawItem> itemsInHierarchyOrder() const { return items_; }
  /// Whether the first item hides the whole view.
  bool coversView() const { return coversView_; }
  const DrawItem* topmostUnder(Vec2 pixel, std::span<const ObjectRef> ignored = {}) const;

 private:
  /// What an object inherits from those above it.
  struct Context {
    Vec2 parentSize;
    Box clip;
    std::optional<Placement> sinking;  // from pixels to pixels, under a pressed button
    float alpha = 1;
    bool blocksPointer = true;
    bool onCanvas = false;
  };

  /// Items that are sorted as one, chained through `following_`.
  struct Run {
    int order = 0;
    float depth = 0;
    int first = 0;
    int last = 0;
  };

  void visit(Object& object, Context context);
  void inherit(const Object& object, const Appearance& appearance, const std::optional<Box>& area,
               Context& context) const;
  void addItems(Object& object, const Appearance& appearance, const std::optional<Box>& area,
                const Context& context);
  void add(const DrawItem& item, int order);
  void closeGroup(const Object& object, const Appearance& appearance, std::size_t firstRun);
  void sortRuns(std::size_t firstRun);
  void dropHidden(const Box& screen);

  Placement placementOf(const Object& object, const Context& context) const;
  float depthOf(const Object& object) const;

  Mat4 worldToPixels_{1};
  Purpose purpose_ = Purpose::Drawing;
  std::vector<DrawItem> items_;
  std::vector<int> following_;
  std::vector<Run> runs_;
  std::vector<Run> canvases_;
  std::vector<const DrawItem*> ordered_;
  bool coversView_ = false;
};

}  // namespace engine
