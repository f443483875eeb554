/*
 * Builds the hidden panels: bare, dimmed, framed window and full page. All carry the "Panel" tag,
 * and apart from the bare one they rest on a blocker that takes the pointer. Windows and pages
 * share one closing button, which hides the panel's root and then runs the caller's action.
 * Children are added in a fixed order that callers may count on.
 */
#include "scenes/kit/Kit.h"

#include <algorithm>

namespace scenes::kit {
namespace {

constexpr float kTitleLeft = 96;
constexpr float kTitleRight = 196;

Node closeButton(Node parent, Node panel, std::string glyph, RectDef rect, const Action& onClose) {
  // Unguarded, so closing a panel does not hold up the next tap.
  const Node close = button(parent, {.name = "close",
                                     .rect = rect,
                                     .tone = Tone::Red,
                                     .icon = std::move(glyph),
                                     .onClick = hide(panel),
                                     .guarded = false});
  // Registered after the hide, as the action is meant to find the panel already gone.
  if (onClose) close.find<Button>().onClick.add(onClose);
  return close;
}

}  // namespace

Node panel(Node parent, std::string name) {
  return box(parent, std::move(name)).tagged("Panel").hidden();
}

Node dimmedPanel(Node parent, std::string name, float opacity) {
  return blocker(parent, std::move(name), Color::hex(0x1a0f42, opacity)).tagged("Panel");
}

Popup popup(Node parent, const PopupDef& def) {
  const Node root = dimmedPanel(parent, def.name);
  // Raised by a quarter of the banner's height, 84 / 4 = 21, to sit nearer the middle of what the
  // banner leaves free.
  const Node window =
      popIn(picture(root, "ui/frame/panel", at(0, kBannerHeight / 4, def.size.x, def.size.y)));
  ribbon(window, def.title, def.tone, {0, -14}, std::min(def.size.x - 112, 400.f), Anchor::top);
  // The cross is built even when the window is not closable and merely switched off, which keeps
  // the window's second child in place.
  closeButton(window, root, "ui/glyph/close", at(-22, -18, 62, 62, Anchor::topRight), def.onClose)
      ->setActive(def.closable);
  return {root, window};
}

Node page(Node parent, std::string name, std::string title, Action onClose) {
  const Node page = blocker(parent, std::move(name), Color::hex(0x8a4fb8)).tagged("Panel");
  // Added first so that it lies under the title and the button.
  picture(page, "ui/light/fade", RectDef::filling(), Color::hex(0x271c5c));
  // Beside the back button, and kept clear of the wallet that most pages hold in the top right.
  label(page, std::move(title),
        {.rect = {.anchor = Anchor::top,
                  .position = {(kTitleLeft - kTitleRight) / 2, -46},
                  .size = {-kTitleLeft - kTitleRight, 60},
                  .stretch = {1, 0}},
         .size = 42,
         .align = Text::Align::Left});
  closeButton(page, page, "ui/glyph/back", at(46, -46, 66, 66, Anchor::topLeft), onClose);
  return page;
}

}  // namespace scenes::kit
