#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Placement.h"
#include "engine/draw/atlas/Font.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Turns graphics into quads, and those into as few batches as it can. It knows nothing of GL, and
/// allocates only until its lists have grown to the size of a frame.
class Painter final {
 public:
  struct Vertex {
    Vec2 position;  // pixels
    Vec2 uv;
    std::uint32_t color = 0;  // premultiplied RGBA
    /// A gain and a bias on the texel, which turn a glyph's distances into coverage.
    Vec2 edge;
  };
  using Quad = std::array<Vertex, 4>;

  /// From the cheapest. Each can draw whatever those before it can.
  enum class Shading { Solid, Blended, Glyphs };

  struct Batch {
    int firstQuad = 0;
    int quadCount = 0;
    int page = 0;
    Box clip;  // pixels
    Shading shading = Shading::Blended;
    float coveredPixels = 0;
  };

  /// Keeps the side of a line that `normal` points to.
  struct Cut {
    Vec2 point;
    Vec2 normal;
  };

  /// How the next shapes are drawn.
  struct Brush {
    Placement placement;
    Box clip;  // pixels
    Color color;
    bool additive = false;
    /// In local units.
    std::optional<Box> crop;
    std::optional<Cut> cut;
  };

  Brush brush;
  /// Written to every vertex in place of its colour.
  std::optional<std::uint32_t> stamp;

  /// Starts afresh, for a target of this many pixels.
  void begin(Vec2 targetSize);

  /// The level to draw a picture from when each of its units is `zoom` local units long.
  const Picture::Level& levelFor(const Picture& picture, Vec2 zoom) const;
  /// Draws the `source` part of a picture over `target`, which is in local units.
  void part(const Picture& picture, const Picture::Level& level, const Box& source,
            const Box& target);
  void whole(const Picture& picture, const Box& target);
  /// Draws a glyph with its pen at `pen`, `size` local units to the em, fattened by `weight` ems.
  void glyph(const Font& font, const Glyph& glyph, Vec2 pen, float size, float weight);

  bool isInView(const Box& local) const;

  std::span<const Quad> quads() const { return quads_; }
  std::span<const Batch> batches() const { return batches_; }

 private:
  struct Shape {
    Patch patch;
    Box area;  // local units
    Shading shading = Shading::Blended;
    Vec2 edge{1, 0};
  };

  void draw(const Shape& shape, const Box& part);
  void drawCut(const Shape& shape, const std::array<Vec2, 4>& corners);
  void addQuad(const Shape& shape, const std::array<Vec2, 4>& corners);
  void joinBatch(const Shape& shape, float pixels);
  bool suits(const Batch& batch, const Shape& shape, float pixels) const;

  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  bool usesSharpLevels_ = false;
  /// So many pixels are worth a draw call of their own if it shades them more cheaply.
  float manyPixels_ = 0;
};

}  // namespace engine
