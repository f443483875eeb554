#pragma once

#include "engine/draw/atlas/Font.h"

#include <string_view>

namespace engine {

/// Characters broken into lines. It is a view that stores nothing, so it is made afresh for each
/// drawing. Lengths are in ems unless they say otherwise.
class TextBlock final {
 public:
  static constexpr float lineHeight = 1.15f;

  struct Fit {
    float size = 0;  // local units to the em
    Vec2 room;       // local units; may be infinite
    float outline = 0;
    bool wrap = false;
  };

  /// Lays the characters out at the largest size, up to the one asked for, at which they fit.
  TextBlock(const Font& font, std::u32string_view characters, const Fit& fit);

  const Font& font() const { return font_; }
  /// Local units to the em.
  float size() const { return size_; }
  /// From the top of the capitals to the last baseline, with the outline all round.
  Vec2 extent() const { return extent_; }

  /// Calls `visit(glyph, pen)` for each glyph. The pen is measured from the bottom left of the
  /// extent; `alignment` is the share of a line's slack that goes to its left.
  template <class Visit>
  void forEachGlyph(float alignment, Visit visit) const {
    Vec2 pen{0, extent_.y - outline_ - font_.capHeight};
    for (std::u32string_view rest = characters_; !rest.empty(); pen.y -= lineHeight) {
      const Line line = takeLine(rest);
      pen.x = outline_ + (extent_.x - 2 * outline_ - line.width) * alignment;
      for (std::size_t i = 0; i < line.characters.size(); ++i) {
        pen.x += kerningBefore(line.characters, i);
        const Glyph& glyph = font_.glyph(line.characters[i]);
        visit(glyph, pen);
        pen.x += glyph.advance;
      }
    }
  }

 private:
  struct Line {
    std::u32string_view characters;
    float width = 0;
  };

  Line takeLine(std::u32string_view& rest) const;
  float kerningBefore(std::u32string_view characters, std::size_t index) const {
    return index > 0 ? font_.kerning(characters[index - 1], characters[index]) : 0;
  }
  Vec2 measure() const;

  const Font& font_;
  std::u32string_view characters_;
  float size_;
  float outline_;
  float wrapWidth_;
  Vec2 extent_;
};

}  // namespace engine
