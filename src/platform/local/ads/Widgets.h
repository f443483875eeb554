#pragma once

#include "engine/canvas/Rect.h"
#include "engine/core/Action.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

/// What the local services draw with. They stand outside the game, and so do not use its kit.
namespace platform::widgets {

using engine::Anchor;
using engine::Color;
using engine::Node;
using engine::RectDef;
using engine::Text;
using engine::Vec2;

inline constexpr auto ink = Color::hex(0x241b3a);
inline constexpr auto gold = Color::hex(0xffb72b);
inline constexpr auto green = Color::hex(0x62c94a);
inline constexpr auto paper = Color::hex(0xf6f2fc);
inline constexpr auto dusk = Color::hex(0x65508f);

/// A canvas of at least 540 × 960 units, over the game and through its scene changes.
engine::ObjectRef overlay(std::string name, int sortingOrder, std::function<void(Node)> build);

inline RectDef at(float x, float y, float width, float height, Vec2 anchor = Anchor::center) {
  return {.anchor = anchor, .position = {x, y}, .size = {width, height}};
}

/// Without a picture it is a plain colour.
Node picture(Node parent, std::string_view name, RectDef rect, Color tint = {});
/// A picture over the whole parent that keeps the pointer from what lies below.
Node cover(Node parent, std::string_view name, Color tint);
Text& words(Node parent, std::string text, RectDef rect, float size, Color color = ink);
/// White, with a dark outline.
Text& title(Node parent, std::string text, RectDef rect, float size);
/// The look of a button.
Node plate(Node parent, std::string text, RectDef rect, Color color);
Node testAdTag(Node parent, Vec2 position, Vec2 anchor);

void makeButton(Node node, std::string name, engine::Action onClick);
/// A tap on the node's Rect counts as a click on an ad. It replaces any earlier one.
void onAdClick(Node node, engine::Action clicked);

}  // namespace platform::widgets
