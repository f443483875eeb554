#pragma once

#include "engine/draw/atlas/Picture.h"

#include <unordered_map>
#include <vector>

namespace engine {

/// Lengths are in ems, from the pen on the baseline.
struct Glyph {
  float advance = 0;
  /// Of its distance field, which reaches `Font::spread` beyond the ink. Empty for a space.
  Box area;
  Patch patch;
};

/// The game's font. Lengths are in ems.
class Font final {
 public:
  float capHeight = 0;
  /// The distance from an edge at which a glyph's field runs out.
  float spread = 0;

  void addGlyph(char32_t character, const Glyph& glyph) { glyphs_[character] = glyph; }
  void addKerning(char32_t first, char32_t second, float shift) {
    if (isKerned(first, second)) kerning_[first * kerned + second] = shift;
  }

  /// A character that the font lacks is shown as a question mark.
  const Glyph& glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? found->second : glyphs_.at(U'?');
  }
  float kerning(char32_t first, char32_t second) const {
    return isKerned(first, second) ? kerning_[first * kerned + second] : 0;
  }

 private:
  static constexpr char32_t kerned = 128;
  static bool isKerned(char32_t first, char32_t second) {
    return first < kerned && second < kerned;
  }

  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<float> kerning_ = std::vector<float>(std::size_t{kerned} * kerned);
};

}  // namespace engine
