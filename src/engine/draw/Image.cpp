/*
 * Works out where a picture lies and paints it whole, in nine slices, as tiles or partly filled.
 * An image keeps only pointers into the atlas, and the override wins over the picture while it is
 * set. For painting, `frame` fixes the local box, a short-lived Layout picks how to cover it, and
 * partial fills are made by setting the brush's crop and cut before the same painting code runs.
 * The caller has to set the brush's placement, clip and colour first, since they decide what is in
 * view and which level is used.
 */
#include "engine/draw/Image.h"

#include "engine/core/Services.h"
#include "engine/draw/Painter.h"
#include "engine/draw/atlas/Atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// More tiles than this are too small to see, and would stall the frame.
constexpr float mostTiles = 16384;

// Null stands for no picture, and only the empty name gives it. The pointer leads into the atlas,
// which has to keep the picture in place for as long as an image uses it.
const Picture* findPicture(std::string_view name) {
  return name.empty() ? nullptr : &service<Atlas>().picture(name);
}

/// A picture laid over a frame. `unit` is the local length of one of its own units.
struct Layout {
  const Picture& picture;
  Box frame;
  float unit = 1;
  bool tiled = false;

  void paint(Painter& painter) const {
    if (tiled) {
      paintTiles(painter);
    } else if (picture.hasBorders()) {
      paintSlices(painter);
    } else {
      painter.whole(picture, frame);
    }
  }

  void paintTiles(Painter& painter) const {
    const Vec2 tile = picture.size * unit;
    const Vec2 count = glm::ceil(frame.size() / tile);
    // Written as a negated comparison so that a count that is not a number is turned away too.
    if (!(count.x * count.y <= mostTiles)) return;
    const Picture::Level& level = painter.levelFor(picture, Vec2(unit));
    for (int row = 0; row < static_cast<int>(count.y); ++row) {
      for (int column = 0; column < static_cast<int>(count.x); ++column) {
        const Vec2 cell(column, row);
        // The last row and column are cut off at the frame, not squeezed. With tiles 100 wide in a
        // frame 250 wide, the third target is 50 wide and takes only the first half of the
        // picture.
        const Box target =
            frame.intersection({frame.min + cell * tile, frame.min + (cell + 1.f) * tile});
        painter.part(picture, level, {{}, target.size() / unit}, target);
      }
    }
  }

  void paintSlices(Painter& painter) const {
    // Borders that do not fit shrink together, which keeps round corners round.
    const Vec2 room = frame.size() / glm::max(picture.size - picture.middle.size(), Vec2(1e-6f));
    // Borders of 20 on both sides need 40; in a frame 30 wide they get a zoom of 0.75 and meet at
    // 15 each. One zoom serves both axes, so the tighter one decides.
    const float zoom = std::min({unit, room.x, room.y});
    const std::array<Vec2, 4> from{Vec2(), picture.middle.min, picture.middle.max, picture.size};
    const std::array<Vec2, 4> to{frame.min, frame.min + from[1] * zoom,
                                 frame.max - (from[3] - from[2]) * zoom, frame.max};
    const Picture::Level& level = painter.levelFor(picture, Vec2(zoom));
    for (std::size_t row = 0; row < 3; ++row) {
      for (std::size_t column = 0; column < 3; ++column) {
        const auto cell = [&](const std::array<Vec2, 4>& lines) {
          return Box{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
        };
        // An empty source would be skipped by the painter and leave a gap in the middle, hence the
        // sliver of picture.
        painter.part(picture, level, withSomeSize(cell(from)), cell(to));
      }
    }
  }

  /// Borders that meet leave only a line to stretch between them.
  static Box withSomeSize(const Box& box) { return {box.min, glm::max(box.max, box.min + 0.01f)}; }

  /// Clockwise from the top, a quarter at a time.
  void paintSweep(Painter& painter, float amount) const {
    constexpr std::array<Vec2, 4> corners{{{1, 1}, {1, 0}, {0, 0}, {0, 1}}};
    const Vec2 centre = frame.centre();
    // An amount of 0.375 is 1.5 quarters: the first is painted whole and the second is cut. The
    // caller passes less than 1, which keeps the index within the four corners.
    for (int quarter = 0; static_cast<float>(quarter) < amount * 4; ++quarter) {
      const Vec2 corner = frame.at(corners[quarter]);
      painter.brush.crop = Box{glm::min(centre, corner), glm::max(centre, corner)};
      if (amount * 4 < static_cast<float>(quarter + 1)) {
        const float angle = glm::radians(amount * 360);
        // The normal is square to the sweeping hand and points back to where it came from. At 135
        // degrees the hand points down to the right and the normal up to the right, so the part
        // already swept is kept.
        painter.brush.cut = Painter::Cut{centre, {-std::cos(angle), std::sin(angle)}};
      }
      paint(painter);
    }
  }
};

}  // namespace

bool Pictures::exists(std::string_view name) { return service<Atlas>().has(name); }

Vec2 Pictures::size(std::string_view name) { return service<Atlas>().picture(name).size; }

std::vector<std::string> Pictures::names() { return service<Atlas>().names(); }

Image::Image(std::string_view picture, Color tint) : picture_(findPicture(picture)) {
  color = tint;
}

const std::string& Image::picture() const {
  // Without a picture this is the name of the atlas's white one, not an empty name.
  return (picture_ ? *picture_ : service<Atlas>().white()).name;
}

const std::string& Image::shownPicture() const { return override_ ? override_->name : picture(); }

void Image::setPicture(std::string_view name) { picture_ = findPicture(name); }

void Image::setOverridePicture(std::string_view name) { override_ = findPicture(name); }

void Image::paint(Painter& painter, const std::optional<Box>& area) const {
  // With a Rect, a picture unit is one local unit; without, it is 1/75 of one, so a border of 15
  // units is 0.2 wide. A plain colour is never tiled, as white has no pattern to repeat.
  const Layout layout{.picture = shown() ? *shown() : service<Atlas>().white(),
                      .frame = frame(area),
                      .unit = area ? 1 : 1 / pixelsPerUnit,
                      .tiled = tiled && shown()};
  if (layout.frame.isEmpty() || !painter.isInView(layout.frame)) return;

  painter.brush.additive = additive;
  if (fillAmount >= 1) {
    layout.paint(painter);
  } else if (fill == Fill::Radial) {
    layout.paintSweep(painter, fillAmount);
  } else {
    const Vec2 shares = fill == Fill::Horizontal ? Vec2(fillAmount, 1) : Vec2(1, fillAmount);
    // Cropping leaves the picture at its full scale. A quarter of a frame 200 wide shows its left
    // 50, unsqueezed.
    painter.brush.crop = Box{layout.frame.min, layout.frame.at(shares)};
    layout.paint(painter);
  }
}

Box Image::solidPart(const std::optional<Box>& area) const {
  const bool isSolid = (!shown() || shown()->opaque) && !additive && fillAmount >= 1;
  return isSolid ? frame(area) : Box{};
}

Box Image::frame(const std::optional<Box>& area) const {
  const Picture& picture = shown() ? *shown() : service<Atlas>().white();
  const Vec2 room = area ? area->size() : size.value_or(picture.size / pixelsPerUnit);
  const Vec2 zoom = room / picture.size;
  // A 100 by 50 picture in a 200 by 200 area has zooms of 2 and 4; the smaller gives 200 by 100,
  // centred in the area.
  const Vec2 extent = keepAspect ? picture.size * std::min(zoom.x, zoom.y) : room;
  if (area) return keepAspect ? Box::around(area->centre(), extent) : *area;

  // Puts the pivot on the local origin, whatever the extent.
  const Vec2 corner = -picture.pivot / picture.size * extent;
  return {corner, corner + extent};
}

}  // namespace engine
