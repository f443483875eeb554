/*
 * Adds a hidden ad card to the menu, win and lose panels and ties the panels of the canvas to the
 * controller, so it must run after they have all been built.
 */
#include "scenes/ads/Ads.h"
#include "scenes/flow/Screens.h"
#include "scenes/flow/Visibility.h"
#include "scenes/kit/Kit.h"
#include "flow/GameplayController.h"

namespace scenes {
namespace {

Node addCard(Node panel, std::string placement) {
  // `y` is the centre of the card, so half its height is added to put the lower edge 4 units above
  // the banner.
  const float y = kit::kBannerHeight + kNativeAdCardSize.y / 2 + 4;
  const RectDef rect{.anchor = Anchor::bottom, .position = {0, y}, .size = kNativeAdCardSize};
  return nativeAdCard(panel, std::move(placement), rect).hidden();
}

}  // namespace

void bindNativeAds(Node scene) {
  auto& game = scene.find<game::GameplayController>();
  game.nativeAdsMenu = addCard(game.menuPanel, "menu");
  game.nativeAdsWin = addCard(game.winPanel, "win");
  game.nativeAdsLose = addCard(game.losePanel, "lose");

  // Whenever a panel comes or goes, the controller works out which cards are uncovered.
  for (const Node panel : gameCanvas(scene)->children()) {
    // Children without the tag, such as the captions of a level, are passed over.
    if (panel->tag != "Panel") continue;
    panel.add<Visibility>().changed.add(&game, [&game](bool) {
      game.showHideNativeMenu(true);
      game.showHideNativeWin(true);
    });
  }
}

}  // namespace scenes
