/*
 * Decodes UTF-8 once when the text is set, and lays the characters out anew each time they are
 * measured, looked up or painted. `layOut` makes the block and `bounds` places it, and both
 * painting and `visible` use this pair, so they agree on where the ink is. Extents and pens are
 * multiplied by the block's own size to get local units.
 */
#include "engine/draw/Text.h"

#include "engine/canvas/Rect.h"
#include "engine/core/Services.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Painter.h"
#include "engine/draw/TextBlock.h"
#include "engine/draw/atlas/Atlas.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace engine {
namespace {

constexpr float widestOutline = 0.2f;
constexpr char32_t replacementCharacter = 0xfffd;

/// Takes one character off the front of UTF-8 text, which need not be valid.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the length. None means ASCII; one is a continuation
  // byte out of place. The text must not be empty.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacementCharacter;

  // For C3 A9, the mask 0x1f leaves 3, and 3 shifted by six with 0x29 makes U+00E9.
  char32_t character = lead & 0x7f >> length;
  for (int i = 1; i < length; ++i) {
    // The offending byte is left in the text, as it may begin the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return replacementCharacter;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

// The share of spare width that goes to the left, for lines in their block and for the block in
// its area.
float slackOnTheLeft(Text::Align align) {
  return align == Text::Align::Left ? 0.f : align == Text::Align::Center ? 0.5f : 1.f;
}

}  // namespace

Text::Text(std::string text, float fontSize) : size(fontSize) { setText(std::move(text)); }

void Text::setText(std::string text) {
  text_ = std::move(text);
  characters_.clear();
  for (std::string_view rest = text_; !rest.empty();) {
    const char32_t character = takeCharacter(rest);
    // Dropping carriage returns leaves one line feed of a CR LF pair.
    if (character != U'\r') characters_ += character == U'\t' ? U' ' : character;
  }
}

Vec2 Text::measure() const {
  const Ref<Rect> rect = object().get<Rect>();
  const TextBlock block = layOut(rect ? std::optional(rect->box()) : std::nullopt);
  return block.extent() * block.size();
}

std::vector<Ref<Text>> Text::visible() {
  DrawList list;
  list.gatherScreen(DrawList::Purpose::Drawing);
  std::vector<Ref<Text>> texts;
  // The list starts at the topmost item that hides the whole view, so texts beneath that are left
  // out.
  for (const DrawItem* item : list.items()) {
    auto* text = dynamic_cast<Text*>(item->graphic);
    if (!text) continue;
    const Box ink = text->bounds(text->layOut(item->area), item->area);
    if (!item->placement.bounds(ink).intersection(item->clip).isEmpty()) texts.emplace_back(text);
  }
  return texts;
}

void Text::paint(Painter& painter, const std::optional<Box>& area) const {
  const TextBlock block = layOut(area);
  const Box box = bounds(block, area);
  // The margin of half the size makes room for the outline and shadow, which reach past the
  // measured box.
  if (box.isEmpty() || !painter.isInView(box.grown(block.size() / 2))) return;

  const auto paintLayer = [&](Color layerColor, float weight, float drop) {
    painter.brush.color = layerColor;
    block.forEachGlyph(slackOnTheLeft(align), [&](const Glyph& glyph, Vec2 pen) {
      const Vec2 position = box.min + (pen - Vec2(0, drop)) * block.size();
      painter.glyph(block.font(), glyph, position, block.size(), weight);
    });
  };
  // The outline lies under the whole letter. It fades faster, or it would darken a fading one.
  const Color face = painter.brush.color;
  // At a face alpha of 0.5 the rim keeps an eighth of its own.
  const Color rim = outlineColor.withAlpha(outlineColor.a * face.a * face.a * face.a);
  const float weight = std::clamp(outlineWidth, 0.f, widestOutline);
  // From the bottom up: shadow, outline, face. The shadow is drawn even without an outline.
  if (shadowDrop > 0) paintLayer(rim, weight, shadowDrop);
  if (weight > 0) paintLayer(rim, weight, 0);
  paintLayer(face, 0, 0);
}

TextBlock Text::layOut(const std::optional<Box>& area) const {
  constexpr float unlimited = std::numeric_limits<float>::infinity();
  return {service<Atlas>().font(),
          characters_,
          {.size = size,
           .room = area ? area->size() : Vec2(maxWidth > 0 ? maxWidth : unlimited, unlimited),
           .outline = std::clamp(outlineWidth, 0.f, widestOutline),
           .wrap = wrap}};
}

Box Text::bounds(const TextBlock& block, const std::optional<Box>& area) const {
  const Vec2 extent = block.extent() * block.size();
  const Vec2 shares{slackOnTheLeft(align), 0.5f};
  // Aligned right in an area from 0 to 10, text 4 wide starts at 10 - 4 = 6; centred, at 5 - 2 =
  // 3.
  const Vec2 corner = area.value_or(Box{}).at(shares) - extent * shares;
  return {corner, corner + extent};
}

}  // namespace engine
