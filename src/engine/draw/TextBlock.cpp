/*
 * Breaks characters into lines and finds the largest size at which they fit the room. The
 * constructor measures, compares with the room and, for wrapped text only, shrinks and breaks
 * again. Measuring and drawing both go through takeLine, so they agree because wrapWidth_ stays as
 * the last measuring left it.
 */
#include "engine/draw/TextBlock.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Smaller letters break into other lines, so wrapped text is shrunk a step at a time.
constexpr float shrinkStep = 0.95f;
constexpr int mostShrinkSteps = 30;

}  // namespace

TextBlock::TextBlock(const Font& font, std::u32string_view characters, const Fit& fit)
    : font_(font),
      characters_(characters),
      size_(fit.size),
      outline_(fit.outline),
      wrapWidth_(std::numeric_limits<float>::infinity()) {
  for (int step = 0;; ++step, size_ *= shrinkStep) {
    if (fit.wrap) wrapWidth_ = fit.room.x / size_ - 2 * outline_;
    extent_ = measure();
    const Vec2 largest = fit.room / glm::max(extent_, Vec2(1e-6f));
    const float fitting = std::clamp(std::min(largest.x, largest.y), 0.f, std::max(size_, 0.f));
    // A fit within one step keeps its lines: from 24, a fit of 23 is taken, but one of 20 means
    // breaking again at 22.8.
    if (!fit.wrap || fitting >= size_ * shrinkStep || step == mostShrinkSteps) {
      size_ = fitting;
      return;
    }
  }
}

TextBlock::Line TextBlock::takeLine(std::u32string_view& rest) const {
  Line line;
  Line atLastSpace;
  for (std::size_t i = 0; i < rest.size() && rest[i] != U'\n'; ++i) {
    if (rest[i] == U' ') atLastSpace = line;
    line = {rest.substr(0, i + 1),
            line.width + kerningBefore(rest, i) + font_.glyph(rest[i]).advance};
    if (line.width > wrapWidth_ && !atLastSpace.characters.empty()) {
      line = atLastSpace;
      break;
    }
  }
  // One more than the line, to swallow the space or newline that ended it; this also gets past an
  // empty line.
  rest.remove_prefix(std::min(line.characters.size() + 1, rest.size()));
  return line;
}

Vec2 TextBlock::measure() const {
  if (characters_.empty()) return {};
  // Two lines with capitals of 0.7 come to 0.7 + 1.15 = 1.85.
  Vec2 extent{0, font_.capHeight - lineHeight};
  for (std::u32string_view rest = characters_; !rest.empty(); extent.y += lineHeight) {
    extent.x = std::max(extent.x, takeLine(rest).width);
  }
  return extent + 2 * outline_;
}

}  // namespace engine
