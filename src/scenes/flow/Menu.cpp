/*
 * Builds the menu panel, stores it in `GameplayController` and leads the play button to tapPlay();
 * that controller and `UIController` are looked up on the way, so both must already be in the
 * scene.
 */
#include "scenes/cast/Cast.h"
#include "scenes/flow/ProgressStrip.h"
#include "scenes/flow/Screens.h"
#include "scenes/kit/Kit.h"
#include "flow/GameplayController.h"
#include "level/PlayerUICharacter.h"
#include "ui/UIController.h"

namespace scenes {
namespace {

using game::GameplayController;

void addHeroOnIsland(Node menu, GameplayController& game) {
  kit::rays(menu, {0, 20}, 640, {1, 1, 1, 0.35f});
  // The moving box carries both the picture and the hero, so his feet stay on the island as it
  // bobs.
  const Node island = kit::bob(kit::box(menu, "Island", kit::at(0, -78, 0, 0)), {0, 8}, 1.8f);
  kit::icon(island, "ui/island", {0, -38});
  // This hero joins the controller's list, unlike those that addHeroOnPodium() makes for the end
  // panels.
  game.listPlayerUI.emplace_back(addHeroPreview(island, 200));
}

}  // namespace

void buildMenu(Node scene) {
  auto& game = scene.find<GameplayController>();
  const Node menu = kit::panel(gameCanvas(scene), "menuPanel");
  game.menuPanel = menu;

  addHeroOnIsland(menu, game);
  kit::popIn(kit::icon(menu, "ui/title", {0, 312}, 470));
  // The result needs no storing, since the strip enters itself in the controller's
  // `processLevelTransformList`.
  addProgressStrip(menu, {0, 210});
  kit::wallet(menu);
  kit::button(menu, {.name = "open:settingPanel",
                     .rect = kit::at(46, -46, 66, 66, Anchor::topLeft),
                     .tone = kit::Tone::Blue,
                     .icon = "ui/glyph/gear",
                     .onClick = kit::show(scene.find<game::UIController>().settingPanel)});
  kit::pulse(kit::button(menu, {.name = "tapPlay",
                                .rect = kit::at(0, -244, 290, 100),
                                .text = "PLAY",
                                .onClick = boundTo(&game, [&game] { game.tapPlay(); })}),
             1.04f);
}

}  // namespace scenes
