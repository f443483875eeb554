#pragma once

#include "engine/draw/Graphic.h"

#include <string>
#include <vector>

namespace engine {

class TextBlock;

/// UTF-8 text in the game's one font, its capitals centred vertically. It is laid out in its
/// object's Rect if there is one, and otherwise about the object's position. It never overflows the
/// Rect or `maxWidth`: it shrinks instead.
class Text final : public Graphic {
 public:
  enum class Align { Left, Center, Right };

  Text() = default;
  Text(std::string text, float fontSize);

  const std::string& text() const { return text_; }
  void setText(std::string text);

  float size = 24;  // the font's em, in local units
  Align align = Align::Center;
  bool wrap = false;   // break at spaces before shrinking
  float maxWidth = 0;  // local units, without a Rect; 0 for any width
  Color outlineColor{0, 0, 0};
  float outlineWidth = 0;  // a share of `size`, up to 0.2
  float shadowDrop = 0;    // a share of `size`: the outline again, this much lower

  /// The laid-out size, in local units.
  Vec2 measure() const;

  /// Every text, on a canvas or in the world, that a player could see now, in drawing order.
  static std::vector<Ref<Text>> visible();

  void paint(Painter& painter, const std::optional<Box>& area) const override;

 private:
  TextBlock layOut(const std::optional<Box>& area) const;
  Box bounds(const TextBlock& block, const std::optional<Box>& area) const;

  std::string text_;
  std::u32string characters_;
};

}  // namespace engine
