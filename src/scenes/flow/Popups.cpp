/*
 * Builds two popups on the game's canvas, one for a missing connection and one for a gift, and
 * stores their roots in `GameplayController`. Each comes from kit::popup() as a pair: the root is
 * the whole popup, to be shown or hidden, and the window takes the contents. The gift popup also
 * hands over its label and icons, so that one popup can serve different gifts.
 */
#include "scenes/flow/Screens.h"
#include "scenes/kit/GiftIcons.h"
#include "scenes/kit/Kit.h"
#include "flow/GameplayController.h"

namespace scenes {

using game::GameplayController;

void buildNetworkPopup(Node scene) {
  auto& game = scene.find<GameplayController>();
  // The level stays closed without a connection, so the cross leads to the menu.
  const auto [root, window] =
      kit::popup(gameCanvas(scene), {.name = "checkNetworkPopup",
                                     .title = "Offline",
                                     .tone = kit::Tone::Red,
                                     .onClose = boundTo(&game, [&game] { game.initStart(); })});
  game.checkNetworkPopup = root;
  kit::icon(window, "ui/icon/offline", {0, 76}, 120);
  kit::print(window, "This level needs an internet connection.",
             {.rect = kit::at(0, -32, 360, 80), .wrap = true});
  // The press does not hide the popup by itself; what becomes of it is left to reconnectNetwork().
  kit::button(window, {.name = "reconnectNetwork",
                       .rect = kit::at(0, -132, 260, 80),
                       .text = "Try again",
                       .onClick = kit::call(game, &GameplayController::reconnectNetwork)});
}

void buildGiftPopup(Node scene) {
  auto& game = scene.find<GameplayController>();
  // Without a cross, the button at the bottom is the popup's own way out, and it hides the root
  // along with the window.
  const auto [root, window] = kit::popup(gameCanvas(scene), {.name = "rewardPopupPanel",
                                                             .title = "You won!",
                                                             .tone = kit::Tone::Gold,
                                                             .closable = false});
  game.rewardPopupPanel = root;

  const Node slot = kit::box(window, "Gift", kit::at(0, 36, 0, 0));
  kit::rays(slot, {}, 280, palette::gold.withAlpha(0.7f));
  // The label starts empty. The pulse is on the node that holds the icons, so it goes on whichever
  // of them is shown.
  game.rewardPopupSlot = {
      .amountLabel = kit::label(slot, "", {.rect = kit::at(0, -84, 240, 52), .size = 44}),
      .icons = kit::pulse(kit::giftIcons(slot, {0, 6}, 112), 1.08f)};
  kit::button(window, {.name = "close",
                       .rect = kit::at(0, -136, 240, 80),
                       .text = "Great!",
                       .onClick = kit::hide(root)});
}

}  // namespace scenes
