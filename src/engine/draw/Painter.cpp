/*
 * Collects the quads of a frame in drawing order and groups neighbours into batches. After
 * `begin`, callers set the brush and ask for pictures or glyphs; each becomes a Shape, which
 * `draw` crops, tests against the clip, assigns to a batch and turns into vertices in pixels. The
 * brush and stamp are read at each call and are not reset by `begin`. Only the last batch can
 * grow, because joining an earlier one would change what lies on top.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The screen that pictures are drawn for, and how much larger one must be to need sharper ones.
constexpr Vec2 usualScreen{540, 960};
constexpr float sharpScreenScale = 1.2f;
/// A level may be enlarged by this much before a denser one is taken.
constexpr float allowedEnlargement = 1.05f;

// Red is the lowest byte and alpha the highest. Red at half alpha gives 128 for both, so
// 0x80000080, or 0x00000080 when additive.
std::uint32_t packed(Color color, bool additive) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  const auto byte = [alpha](float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.f, 1.f) * alpha * 255));
  };
  // Premultiplied colour with no alpha adds light, so both kinds share a batch.
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | (additive ? 0 : byte(1) << 24);
}

}  // namespace

void Painter::begin(Vec2 targetSize) {
  quads_.clear();
  batches_.clear();
  const Vec2 scale = targetSize / usualScreen;
  usesSharpLevels_ = std::min(scale.x, scale.y) > sharpScreenScale;
  // An eighth of the target: 64800 pixels at 540 by 960.
  manyPixels_ = targetSize.x * targetSize.y / 8;
}

const Picture::Level& Painter::levelFor(const Picture& picture, Vec2 zoom) const {
  const Vec2 pixelsPerUnit = brush.placement.scale() * zoom;
  const float needed = std::max(pixelsPerUnit.x, pixelsPerUnit.y) / allowedEnlargement;
  // The search goes from the back of the list to the front, so levels must be ordered from dense
  // to coarse and there must be at least one. A level of density 1 serves up to 1.05 pixels a
  // unit. Sharp levels stop the search unless the target is large.
  const Picture::Level* best = &picture.levels.back();
  while (best != &picture.levels.front() && best->density < needed &&
         (usesSharpLevels_ || !best[-1].sharp)) {
    --best;
  }
  return *best;
}

void Painter::part(const Picture& picture, const Picture::Level& level, const Box& source,
                   const Box& target) {
  if (source.isEmpty()) return;
  const Vec2 zoom = target.size() / source.size();
  const auto mapped = [&](Vec2 point) { return target.min + (point - source.min) * zoom; };
  const bool isSolid = picture.opaque && brush.color.a >= 1 && !brush.additive;
  // The area is where the level's whole patch would land, which may reach past the target; only
  // the overlap is drawn. With source 20 to 40 on target 100 to 140, a patch covering 0 to 60
  // lands on 60 to 180.
  const Shape shape{.patch = level.patch,
                    .area = {mapped(level.area.min), mapped(level.area.max)},
                    .shading = isSolid ? Shading::Solid : Shading::Blended};
  draw(shape, shape.area.intersection(target));
}

void Painter::whole(const Picture& picture, const Box& target) {
  part(picture, levelFor(picture, target.size() / picture.size), picture.box(), target);
}

void Painter::glyph(const Font& font, const Glyph& glyph, Vec2 pen, float size, float weight) {
  if (glyph.area.isEmpty()) return;
  const Vec2 scale = brush.placement.scale();
  const float emsPerPixel = 2 / (size * (scale.x + scale.y));
  // The edge is a pixel wide, and has to fade out before the field does.
  const float softness = std::min(emsPerPixel, font.spread);
  // Half coverage falls `weight` ems outside the letter's outline. Reach may not exceed the
  // spread, or the bias would turn positive and a texel of 0 would show, filling the glyph's box.
  const float reach = std::min(weight + softness / 2, font.spread);
  const Shape shape{.patch = glyph.patch,
                    .area = {pen + glyph.area.min * size, pen + glyph.area.max * size},
                    .shading = Shading::Glyphs,
                    .edge = {2 * font.spread / softness, (reach - font.spread) / softness}};
  // The growth is never positive: it trims the margin that the edge does not reach, which saves
  // shading.
  draw(shape, shape.area.grown((reach - font.spread) * size));
}

bool Painter::isInView(const Box& local) const {
  return !brush.placement.bounds(local).intersection(brush.clip).isEmpty();
}

void Painter::draw(const Shape& shape, const Box& part) {
  const Box box = brush.crop ? part.intersection(*brush.crop) : part;
  if (box.isEmpty()) return;
  const Box seen = brush.placement.bounds(box).intersection(brush.clip);
  if (seen.isEmpty()) return;

  // The batch has to be chosen before any quad is added: a new one starts at the current end of
  // the list, and `addQuad` counts into the last one.
  joinBatch(shape, seen.size().x * seen.size().y);
  const std::array<Vec2, 4> corners{
      box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  if (brush.cut) {
    drawCut(shape, corners);
  } else {
    addQuad(shape, corners);
  }
}

void Painter::drawCut(const Shape& shape, const std::array<Vec2, 4>& corners) {
  const auto depthOf = [&cut = *brush.cut](Vec2 point) {
    return glm::dot(point - cut.point, cut.normal);
  };
  // Walks round the rectangle, keeping corners on the normal's side and adding a point where an
  // edge crosses the line. With depths 3 and -1, that point is three quarters of the way along. At
  // most five points remain.
  std::array<Vec2, 8> kept;
  std::size_t count = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2& from = corners[i];
    const Vec2& to = corners[(i + 1) % corners.size()];
    if (depthOf(from) >= 0) kept[count++] = from;
    if ((depthOf(from) >= 0) != (depthOf(to) >= 0)) {
      kept[count++] = glm::mix(from, to, depthOf(from) / (depthOf(from) - depthOf(to)));
    }
  }
  // Fans out from the first point, two triangles to a quad. Three points repeat the last one; five
  // make one full quad and one with a repeated corner. Fewer than three draw nothing.
  for (std::size_t i = 1; i + 1 < count; i += 2) {
    addQuad(shape, {kept[0], kept[i], kept[i + 1], kept[std::min(i + 2, count - 1)]});
  }
}

void Painter::addQuad(const Shape& shape, const std::array<Vec2, 4>& corners) {
  const std::uint32_t color = stamp ? *stamp : packed(brush.color, brush.additive);
  // Texture coordinates follow from the place within the whole shape, so cropped and cut corners
  // still show the right texels.
  const Vec2 uvPerUnit = shape.patch.uv.size() / shape.area.size();
  const auto vertex = [&](Vec2 corner) {
    return Vertex{brush.placement(corner),
                  shape.patch.uv.min + (corner - shape.area.min) * uvPerUnit, color, shape.edge};
  };
  quads_.push_back(
      {vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])});
  ++batches_.back().quadCount;
}

void Painter::joinBatch(const Shape& shape, float pixels) {
  if (batches_.empty() || !suits(batches_.back(), shape, pixels)) {
    batches_.push_back({.firstQuad = static_cast<int>(quads_.size()),
                        .page = shape.patch.page,
                        .clip = brush.clip,
                        .shading = shape.shading});
  }
  Batch& batch = batches_.back();
  batch.shading = std::max(batch.shading, shape.shading);
  batch.coveredPixels += pixels;
}

bool Painter::suits(const Batch& batch, const Shape& shape, float pixels) const {
  if (batch.page != shape.patch.page || batch.clip != brush.clip) return false;
  if (batch.shading == shape.shading) return true;
  // Joining makes one side use the costlier shading: the new shape if it is the cheaper, else all
  // that the batch has covered. At 540 by 960, a solid shape of 50000 pixels joins a blended
  // batch, but one of 70000 starts its own.
  const float overpaid = shape.shading < batch.shading ? pixels : batch.coveredPixels;
  return overpaid < manyPixels_;
}

}  // namespace engine
