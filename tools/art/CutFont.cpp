/*
 * Turns a font into distance fields that stay sharp when scaled. Each character is rendered by
 * FreeType at 52 * 17 = 884 pixels to the em, and every 17th pixel of that render is then measured
 * for its distance to the nearest edge. The resulting field goes through cutPatch like any other
 * bitmap, with metrics added in ems. Kerning comes from the same font bytes, read separately
 * through stb_truetype.
 */
#include "Cuts.h"

#include <ft2build.h>
#include <stb_truetype.h>
#include FT_FREETYPE_H

#include <cmath>
#include <fstream>
#include <memory>
#include <string_view>

namespace art {
namespace {

constexpr int texelsPerEm = 52;
/// How far the field reaches on either side of an edge, in texels. It bounds an outline's width.
constexpr int spread = 12;
/// Distances are measured on a render this many times finer than the field.
constexpr int fineness = 17;

constexpr std::u32string_view beyondAscii = U"×÷·•–—‘’“”…©°€£¡¿àáâäçèéêíñóôöúüßÉ";

std::u32string characters() {
  std::u32string all;
  for (char32_t code = U' '; code <= U'~'; ++code) all += code;
  return all.append(beyondAscii);
}

/// Signed distances to the edge of a rendered glyph.
class EdgeDistance final {
 public:
  // The spread in pixels of the fine render: 12 * 17 = 204.
  static constexpr int reach = spread * fineness;

  explicit EdgeDistance(const FT_Bitmap& glyph) : glyph_(glyph) {}

  /// The distances along row `y` at every `fineness`-th column from `left`; positive inside.
  std::vector<float> row(int y, int left, int count) const {
    // The gaps start a full reach before the first sample and end a full reach after the last, so
    // that nearest can look both ways without checking bounds.
    const int first = left - reach;
    std::vector<int> toInside;
    std::vector<int> toOutside;
    // The search is split in two: the vertical gap of each column is found once, then each sample
    // combines the gaps of the columns around it. Neighbouring samples share that work instead of
    // each searching a whole square.
    for (int x = first; x <= left + count * fineness + reach; ++x) {
      toInside.push_back(verticalGap(x, y, true));
      toOutside.push_back(verticalGap(x, y, false));
    }
    std::vector<float> distances;
    for (int x = left; std::ssize(distances) < count; x += fineness) {
      distances.push_back(isInside(x, y) ? nearest(toOutside, x - first)
                                         : -nearest(toInside, x - first));
    }
    return distances;
  }

 private:
  // Beyond the render counts as outside the glyph, which lets callers ask about the margin. Within
  // it, a coverage of 128 or more counts as inside.
  bool isInside(int x, int y) const {
    return x >= 0 && y >= 0 && x < static_cast<int>(glyph_.width) &&
           y < static_cast<int>(glyph_.rows) && glyph_.buffer[y * glyph_.pitch + x] >= 128;
  }

  // Steps up and down together from row `y` until either side has the wanted state. It gives up at
  // reach + 1, so a larger gap is never reported.
  int verticalGap(int x, int y, bool inside) const {
    // A column beyond the render holds no inside pixel, so the answer is known without stepping.
    if (x < 0 || x >= static_cast<int>(glyph_.width)) return inside ? reach + 1 : 0;
    int gap = 0;
    while (gap <= reach && isInside(x, y - gap) != inside && isInside(x, y + gap) != inside) ++gap;
    return gap;
  }

  static float nearest(const std::vector<int>& gaps, int column) {
    int least = 2 * reach * reach;
    for (int across = -reach; across <= reach; ++across) {
      const int down = gaps[column + across];
      least = std::min(least, across * across + down * down);
    }
    // Gaps run between pixel centres, while the edge lies halfway between two pixels. Taking off
    // one half makes the pixels on both sides of an edge measure 0.5 and -0.5.
    return std::sqrt(static_cast<float>(least)) - 0.5f;
  }

  const FT_Bitmap& glyph_;
};

/// Every channel holds the distance, with the edge at one half.
Bitmap distanceField(const FT_Bitmap& glyph) {
  const auto texelsAround = [](unsigned fine) {
    // Rounds up to whole texels and adds the spread on both sides: 100 fine pixels give 6 + 24 =
    // 30 texels.
    return (static_cast<int>(fine) + fineness - 1) / fineness + 2 * spread;
  };
  Bitmap field(texelsAround(glyph.width), texelsAround(glyph.rows));
  // The centre of the first texel in fine pixels: 8 - 204 = -196. Twelve texels later the sample
  // is at 8, the middle of the render's first 17 pixels.
  constexpr int start = fineness / 2 - EdgeDistance::reach;
  for (int y = 0; y < field.height(); ++y) {
    const auto distances = EdgeDistance(glyph).row(start + y * fineness, start, field.width());
    for (int x = 0; x < field.width(); ++x) {
      // Maps -204 to 0, the edge to 0.5 and 204 to 1. A distance of 102 inside gives 0.75, stored
      // as 191.
      const float level = std::clamp(0.5f + distances[x] / (2 * EdgeDistance::reach), 0.0f, 1.0f);
      // The multiplication copies the level into all four bytes.
      field.at(x, y) = static_cast<std::uint32_t>(std::lround(level * 255)) * 0x01010101;
    }
  }
  return field;
}

/// Lengths are in ems, with y up from the baseline.
Json cutGlyph(const FT_GlyphSlotRec& slot) {
  constexpr float em = texelsPerEm * fineness;
  // FreeType gives the advance in 64ths of a pixel.
  Json glyph{{"advance", slot.advance.x / 64.0f / em}};
  // A blank such as the space has only an advance. Without texels, the packer gives it no place on
  // a page.
  if (slot.bitmap.width == 0) return glyph;

  const Bitmap field = distanceField(slot.bitmap);
  glyph.update(cutPatch(field, {0, 0, field.width(), field.height()}));
  // The field begins one reach to the left of the render and one reach above it. The top is
  // measured upwards, so there the reach is added.
  glyph["left"] = (slot.bitmap_left - EdgeDistance::reach) / em;
  glyph["top"] = (slot.bitmap_top + EdgeDistance::reach) / em;
  return glyph;
}

/// FreeType reads only the older of the two kerning tables, which this font does not have.
Json kerningOf(const std::vector<unsigned char>& bytes) {
  stbtt_fontinfo font;
  stbtt_InitFont(&font, bytes.data(), 0);
  const float toEms = stbtt_ScaleForMappingEmToPixels(&font, 1);
  Json pairs = Json::array();
  for (int first = '!'; first <= '~'; ++first) {
    for (int second = '!'; second <= '~'; ++second) {
      const float shift =
          static_cast<float>(stbtt_GetCodepointKernAdvance(&font, first, second)) * toEms;
      // Shifts under a hundredth of an em are dropped, which also leaves out the pairs without
      // kerning.
      if (std::abs(shift) >= 0.01f) pairs.push_back({first, second, shift});
    }
  }
  return pairs;
}

}  // namespace

Json cutFont(const std::filesystem::path& font) {
  std::ifstream stream(font, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(stream), {}};

  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  // Declared after the bytes and so destroyed before them: the face reads from that memory for as
  // long as it lives, and ends with the library.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                           FT_Done_FreeType);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, bytes.data(), std::ssize(bytes), 0, &face) != 0) {
    throw std::runtime_error(font.string() + ": is not a font");
  }
  FT_Set_Pixel_Sizes(face, 0, texelsPerEm * fineness);

  Json cut{{"texelsPerEm", texelsPerEm}, {"spread", spread}, {"kerning", kerningOf(bytes)}};
  for (const char32_t code : characters()) {
    // Index 0 is the font's sign for a missing character, so such a code is left out rather than
    // cut as a placeholder.
    if (FT_Get_Char_Index(face, code) == 0) continue;
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
    if (code == U'H') cut["capHeight"] = face->glyph->bitmap_top / float{texelsPerEm * fineness};
    Json glyph = cutGlyph(*face->glyph);
    glyph["code"] = static_cast<int>(code);
    cut["glyphs"].push_back(std::move(glyph));
  }
  return {{"font", cut}};
}

}  // namespace art
