/*
 * Holds the basic builders that the rest of the kit is made of. Nearly everything comes down to
 * box, which adds a child with a rectangle; pictures, blockers and words then put an Image or a
 * Text on it. Label and print share one text builder and differ in the finish they give the words.
 */
#include "scenes/kit/Kit.h"

#include "scenes/kit/Tones.h"
#include "ui/UIController.h"
#include "engine/canvas/Canvas.h"

namespace scenes::kit {
namespace {

Text& words(Node parent, std::string text, const LabelDef& def) {
  Text& words = box(parent, "Text", def.rect).add<Text>(std::move(text), def.size);
  words.color = def.color;
  words.align = def.align;
  words.wrap = def.wrap;
  return words;
}

}  // namespace

Node canvas(Node parent, std::string name, int sortingOrder) {
  const Node node = parent.child(std::move(name));
  Canvas& canvas = node.add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  // The shell learns of the canvas only here, so one built before the shell is not in its list.
  if (const auto shell = nearest<game::UIController>(node)) shell->canvas.emplace_back(canvas);
  return node;
}

Node box(Node parent, std::string name, RectDef rect) {
  const Node node = parent.child(std::move(name));
  node.add<Rect>(rect);
  return node;
}

Node picture(Node parent, std::string_view name, RectDef rect, Color tint) {
  const Node node = box(parent, "Picture", rect);
  Image& image = name.empty() ? node.add<Image>() : node.add<Image>(name);
  image.color = tint;
  return node;
}

Node icon(Node parent, std::string_view name, Vec2 position, float width, Vec2 anchor) {
  // The height follows the width: a 100 × 50 picture asked for at width 40 is scaled by 0.4 to 40
  // × 20. A width of 0 or less keeps the picture's own size.
  Vec2 size = Pictures::size(name);
  if (width > 0) size *= width / size.x;
  return picture(parent, name, {.anchor = anchor, .position = position, .size = size});
}

Node blocker(Node parent, std::string name, Color color) {
  const Node node = box(parent, std::move(name)).hidden();
  Image& image = node.add<Image>();
  image.color = color;
  image.blocksPointer = true;
  return node;
}

Text& label(Node parent, std::string text, const LabelDef& def) {
  Text& label = words(parent, std::move(text), def);
  label.outlineColor = palette::ink;
  label.outlineWidth = 0.12f;
  label.shadowDrop = 0.08f;
  return label;
}

Text& print(Node parent, std::string text, const LabelDef& def) {
  Text& print = words(parent, std::move(text), def);
  // White is the default of LabelDef and so stands for no choice; asking for white outright gives
  // ink as well.
  if (def.color == palette::white) print.color = palette::ink;
  return print;
}

Node ribbon(Node parent, std::string text, Tone tone, Vec2 position, float width, Vec2 anchor) {
  const Node ribbon =
      picture(parent, inTone("ui/ribbon/", tone), at(position.x, position.y, width, 92, anchor));
  label(ribbon, std::move(text), {.rect = at(0, 11, width - 104, 60), .size = 38});
  return ribbon;
}

}  // namespace scenes::kit
