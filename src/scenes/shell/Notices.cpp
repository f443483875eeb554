/*
 * Builds the shell's short messages: a coin notice that waits for OK, and two toasts that go away
 * by themselves. Each is handed to UIController, which can then show it; hiding is wired up here,
 * so it needs no call back into the shell.
 */
#include "scenes/kit/Kit.h"
#include "scenes/shell/ShellPanels.h"
#include "ui/UIController.h"
#include "ui/tween/TweenScalar.h"
#include "engine/canvas/Canvas.h"

namespace scenes {
namespace {

// How long a toast stays fully visible. The fade of 0.3 seconds comes on top, so it is gone after
// about 2.3.
constexpr float kToastSeconds = 2;

/// A line that pops up, lets taps through, and fades away by itself.
Node addToast(Node canvas, std::string name, std::string_view icon, std::string text) {
  const Node toast = kit::panel(canvas, std::move(name));
  // The toast's panel lies over the game, and would swallow taps if its group blocked the pointer.
  toast.add<CanvasGroup>().blocksPointer = false;
  auto& fade = toast.add<game::TweenAlphaTo>();
  fade.valueFrom = 1;
  fade.valueTo = 0;
  fade.waitTime = kToastSeconds;
  fade.tweenTime = 0.3f;
  // A faded toast is merely transparent, so it is also hidden, ready to be shown again.
  fade.onComplete.add(kit::hide(toast));

  const Node strip = kit::popIn(kit::picture(toast, "ui/frame/night", kit::at(0, 150, 460, 104)));
  kit::icon(strip, icon, {60, 0}, 72, Anchor::left);
  kit::label(strip, std::move(text), {.rect = kit::at(44, -1, 330, 76), .size = 26, .wrap = true});
  return toast;
}

void addCoinNotice(Node canvas, game::UIController& shell) {
  const auto [root, window] = kit::popup(canvas, {.name = "noticationTextPanel",
                                                  .title = "Not enough coins",
                                                  .size = {480, 370},
                                                  .tone = kit::Tone::Red,
                                                  .closable = false});
  kit::icon(window, "ui/icon/coinBag", {0, 62}, 112);
  // Left empty here. Whoever opens the notice has to set the text first, or the last one is still
  // there.
  shell.noticationText = kit::print(window, "", {.rect = kit::at(0, -28, 400, 60), .wrap = true});
  kit::button(window, {.name = "close",
                       .rect = kit::at(0, 78, 200, 74, Anchor::bottom),
                       .text = "OK",
                       .onClick = kit::hide(root),
                       .guarded = false});
  shell.noticationTextPanel = root;
}

}  // namespace

void addNotices(Node canvas, game::UIController& shell) {
  addCoinNotice(canvas, shell);
  shell.noInternetNoticationObject =
      addToast(canvas, "noInternetNoticationObject", "ui/icon/offline", "No internet connection.");
  shell.adsNotReadyNoticationObject =
      addToast(canvas, "adsNotReadyNoticationObject", "ui/icon/noVideo", "No video is ready yet.");
}

}  // namespace scenes
