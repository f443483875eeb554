#pragma once

#include "scenes/kit/Palette.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Rect.h"
#include "engine/core/Action.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace scenes {
using namespace engine;
}

/// The pieces that every screen is built from. Each builder adds one child to its parent and
/// returns it. Lengths are canvas units, y up; a canvas is at least 540 × 900, and at most 720
/// wide.
///
///     Node window = kit::popup(canvas, {.name = "giftPanel", .title = "A gift"}).window;
///     kit::icon(window, "ui/icon/gift", {0, 30}, 120);
///     kit::button(window, {.name = "claimGift", .rect = kit::at(0, -110, 240, 80), .text =
///     "Claim",
///                          .onClick = kit::call(game, &GameplayController::claimGift)});
namespace scenes::kit {

/// Keep this much of the bottom of the screen free for the banner.
inline constexpr float kBannerHeight = 84;
/// The shell's canvas lies above the game's and below the flying coins.
inline constexpr int kShellOrder = 150;

/// The colours of buttons and ribbons. Purple is for what costs a video.
enum class Tone { Green, Gold, Blue, Purple, Red, Grey };

// Layout and pictures (Kit.cpp)

/// A rectangle whose centre is (x, y) from the parent's `anchor`.
inline RectDef at(float x, float y, float width, float height, Vec2 anchor = Anchor::center) {
  return {.anchor = anchor, .position = {x, y}, .size = {width, height}};
}

/// The `T` nearest to the node: under it, or else under the closest ancestor that has one.
template <class T>
Ref<T> nearest(Node node) {
  for (ObjectRef object = node; object; object = object->parent()) {
    if (const Ref<T> found = object->getInChildren<T>(Include::All)) return found;
  }
  return nullptr;
}

/// A canvas that the shell, if the scene has one by now, keeps fitted to the screen.
Node canvas(Node parent, std::string name, int sortingOrder);
/// An empty rectangle.
Node box(Node parent, std::string name, RectDef rect = RectDef::filling());
/// Stretched over the rectangle. Without a picture it is a plain colour.
Node picture(Node parent, std::string_view name, RectDef rect = RectDef::filling(),
             Color tint = {});
/// A picture in its own proportions, `width` wide or else at its own size.
Node icon(Node parent, std::string_view name, Vec2 position = {}, float width = 0,
          Vec2 anchor = Anchor::center);
/// Covers the parent and keeps the pointer from what lies below. It starts hidden.
Node blocker(Node parent, std::string name, Color color = {0, 0, 0, 0});

// Words (Kit.cpp)

struct LabelDef {
  RectDef rect = RectDef::filling();  ///< The words shrink to fit it.
  float size = 26;
  Color color = palette::white;
  Text::Align align = Text::Align::Center;
  bool wrap = false;
};

/// Outlined words, which read on any ground.
Text& label(Node parent, std::string text, const LabelDef& def = {});
/// Plain words for paper: ink, unless a colour other than white is given.
Text& print(Node parent, std::string text, const LabelDef& def = {});
/// A heading on a ribbon, 92 high.
Node ribbon(Node parent, std::string text, Tone tone, Vec2 position, float width,
            Vec2 anchor = Anchor::center);

// Motion, which plays whenever the node is shown (Motion.cpp)

Node popIn(Node node, float delay = 0);
Node pulse(Node node, float scale = 1.06f);
Node bob(Node node, Vec2 offset = {0, 8}, float seconds = 1.2f);
/// Clockwise.
Node spin(Node node, float secondsPerTurn);
/// Slowly turning rays.
Node rays(Node parent, Vec2 position, float diameter, Color tint = {1, 1, 1, 0.3f});

// Buttons (Buttons.cpp)

/// `call(shop, &ShopController::openSpin)`: does nothing once the target is gone.
template <class T>
Action call(T& target, void (T::*operation)()) {
  return boundTo(&target, [&target, operation] { (target.*operation)(); });
}
Action show(ObjectRef object);
Action hide(ObjectRef object);

struct ButtonDef {
  std::string name;  ///< The operation it calls, "open:" and a panel's name, or "close".
  RectDef rect = at(0, 0, 240, 80);
  Tone tone = Tone::Green;
  std::string text;
  std::string icon;    ///< After the text, or alone in the middle.
  bool video = false;  ///< Carries the video mark: before the text, or on a small button's corner.
  Action onClick;
  /// No tap is taken for 0.2 s after this one, so that a double tap acts once. Switch it off where
  /// quick taps are meant: tabs, toggles and steppers.
  bool guarded = true;
};

/// Makes any node with a Rect a button that sinks and clicks.
Button& pressable(Node node, std::string name, Action onClick, bool guarded = true);
/// A chunky button. Its words, if it has any, are `button.find<Text>()`.
Node button(Node parent, const ButtonDef& def);
/// Only the words, for the lesser of two choices.
Node textButton(Node parent, const ButtonDef& def);
/// A square button with its text below. Its first child is its red dot, hidden.
Node menuButton(Node parent, const ButtonDef& def);
/// The pulsing sign that something is waiting, on the parent's top right corner. It starts hidden.
Node redDot(Node parent);

// Counters and gauges (Counters.cpp). The shell must have been built: it keeps counters up to date.

struct Wallet {
  Node root;
  ObjectRef coinIcon;  ///< Where coins fly to.
  ObjectRef gemIcon;
};

/// The coin and gem counters, 172 × 88, wide enough for ten digits; by default in the parent's
/// top right corner.
Wallet wallet(Node parent, RectDef rect = at(-96, -54, 172, 88, Anchor::topRight));
/// Three key slots, 200 × 64.
Node keySlots(Node parent, Vec2 position, Vec2 anchor = Anchor::center);
/// A track whose first child is the bar that fills and whose second is the text on it.
Node gauge(Node parent, RectDef rect, Color color = palette::green);

// Panels (Panels.cpp). Each starts hidden, covers its parent and blocks the pointer.

struct PopupDef {
  std::string name;  ///< Of the field that holds it.
  std::string title;
  Vec2 size{460, 440};
  Tone tone = Tone::Blue;
  bool closable = true;  ///< Without the cross, give it another way out.
  Action onClose;        ///< After the cross has hidden it.
};

struct Popup {
  Node root;
  /// The root's first child. Its own first two are the heading and the cross; the top 70 are taken.
  Node window;
};

/// A bare panel that draws and blocks nothing.
Node panel(Node parent, std::string name);
/// A panel that dims what lies below.
Node dimmedPanel(Node parent, std::string name, float opacity = 0.78f);
/// A framed window that pops in over a dimmer.
Popup popup(Node parent, const PopupDef& def);
/// A full-screen page with a title and a back button named "close".
Node page(Node parent, std::string name, std::string title, Action onClose = nullptr);

}  // namespace scenes::kit
