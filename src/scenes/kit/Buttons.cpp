/*
 * Builds the kit's buttons in layers: a toned picture, a Button component with its click feedback
 * and action, then a face of text and icons. The shape of the rectangle and the presence of text
 * decide which face is laid out. Feedback goes through the shell that exists at the moment of the
 * tap, so buttons can be built before there is one.
 */
#include "scenes/kit/Kit.h"
#include "scenes/kit/Tones.h"
#include "ui/UIController.h"

#include <algorithm>

namespace scenes::kit {
namespace {

/// A button's face lies this far above its middle, on top of the lip.
constexpr float kFaceRise = 5;
constexpr float kFaceMargin = 14;
constexpr float kSmallestTarget = 60;
constexpr float kVideoMarkWidth = 44;

// A guarded tap hands its feedback to buttonMusic alone; an unguarded one asks for the vibration
// and the sound itself. Without a shell the tap gives no feedback, but the button's own action is
// a separate listener.
void playFeedback(bool guarded) {
  const auto shell = game::UIController::instance;
  if (!shell) return;
  if (guarded) return shell->buttonMusic();
  shell->vibrate();
  shell->onSound(game::StaticVar::keySound::Button);
}

Node blankButton(Node parent, const ButtonDef& def) {
  const Node button = picture(parent, inTone("ui/button/", def.tone), def.rect);
  button->name = def.name;
  pressable(button, def.name, def.onClick, def.guarded);
  return button;
}

/// The video mark, the text and the icon in a row.
void addWideFace(Node button, const ButtonDef& def) {
  // The margins left and right are what the text must leave free. For 240 × 80 with both marks the
  // icon is 44.8 wide, left is 66 and right is 66.8, so the text gets 107.2 and its centre moves
  // 0.4 to the left.
  const Vec2 size = def.rect.size;
  const float iconWidth = def.icon.empty() ? 0 : std::min(size.y * 0.56f, 52.f);
  const float left = kFaceMargin + (def.video ? kVideoMarkWidth + 8 : 0);
  const float right = kFaceMargin + (def.icon.empty() ? 0 : iconWidth + 8);
  label(button, def.text,
        {.rect = at((left - right) / 2, kFaceRise, size.x - left - right, size.y - 16),
         .size = std::min(size.y * 0.42f, 46.f)});
  if (def.video) {
    // The mark ends 2 short of the text: with left at 66 its centre is at 42 and it covers 20 to
    // 64.
    icon(button, "ui/mark/video", {left - kVideoMarkWidth / 2 - 2, kFaceRise}, kVideoMarkWidth,
         Anchor::left);
  }
  if (!def.icon.empty()) {
    // Measured back from the right edge, hence negative: with right at 66.8 and a 44.8 icon the
    // centre is at -42.4, which leaves 2 between text and icon.
    icon(button, def.icon, {iconWidth / 2 + 2 - right, kFaceRise}, iconWidth, Anchor::right);
  }
}

/// The icon or the text alone, with the video mark on the corner.
void addSmallFace(Node button, const ButtonDef& def) {
  const Vec2 size = def.rect.size;
  if (def.icon.empty()) {
    label(button, def.text,
          {.rect = at(0, kFaceRise, size.x - 16, size.y - 16), .size = size.y * 0.42f});
  } else {
    icon(button, def.icon, {0, kFaceRise - 1}, std::min(size.x, size.y) * 0.64f);
  }
  if (def.video) icon(button, "ui/mark/video", {-8, -4}, 32, Anchor::topRight);
}

}  // namespace

Action show(ObjectRef object) {
  return [object] { object->setActive(true); };
}

Action hide(ObjectRef object) {
  return [object] { object->setActive(false); };
}

Button& pressable(Node node, std::string name, Action onClick, bool guarded) {
  Button& button = node.add<Button>(std::move(name));
  button.onClick.add([guarded] { playFeedback(guarded); });
  // An empty action is not registered, so such a button still gives its feedback.
  if (onClick) button.onClick.add(std::move(onClick));
  return button;
}

Node button(Node parent, const ButtonDef& def) {
  const Node button = blankButton(parent, def);
  // The row needs a button more than one and a half times as wide as it is high: 240 × 80 passes,
  // since 240 > 120, while 76 × 76 gets the small face, which drops the text if there is an icon.
  if (!def.text.empty() && def.rect.size.x > 1.5f * def.rect.size.y) {
    addWideFace(button, def);
  } else {
    addSmallFace(button, def);
  }
  return button;
}

Node textButton(Node parent, const ButtonDef& def) {
  RectDef rect = def.rect;
  // Each side is raised to at least 60 so that bare words stay easy to hit; a larger rectangle is
  // kept as it is.
  rect.size = glm::max(rect.size, Vec2(kSmallestTarget));
  const Node button = box(parent, def.name, rect);
  pressable(button, def.name, def.onClick, def.guarded);
  label(button, def.text, {.size = 28, .color = palette::lilac});
  return button;
}

Node menuButton(Node parent, const ButtonDef& def) {
  const Node button = blankButton(parent, def);
  const float width = def.rect.size.x;
  // Added before the icon and the text because callers fetch the dot as child 0.
  redDot(button);
  icon(button, def.icon, {-1, kFaceRise - 1}, width * 0.68f);
  label(button, def.text, {.rect = at(0, -8, width + 28, 28, Anchor::bottom), .size = 20});
  // On the left corner, since the red dot has the right one.
  if (def.video) icon(button, "ui/mark/video", {8, -4}, 32, Anchor::topLeft);
  return button;
}

Node redDot(Node parent) {
  return pulse(icon(parent, "ui/mark/dot", {-4, -4}, 28, Anchor::topRight).hidden(), 1.18f);
}

}  // namespace scenes::kit
