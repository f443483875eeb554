/*
 * Puts together a menu page: the page beside the menu panel, a body, a wallet, and the button on
 * the menu. The gameplay controller must already hold the menu panel.
 */
#include "scenes/meta/MenuPage.h"

#include "flow/GameplayController.h"

namespace scenes {
namespace {

constexpr float kHeadingHeight = 100;

}  // namespace

MenuPage addMenuPage(Node scene, MenuPageDef def) {
  const Node menu = scene.find<game::GameplayController>().menuPanel;
  const Node page = kit::page(menu->parent(), def.name, def.title, def.onClose);
  // Leaves 100 at the top and 84 at the bottom: on a canvas 900 high the body is 716 high and its
  // centre lies 8 below the middle.
  const Node body = kit::box(page, "Body",
                             {.position = {0, (kit::kBannerHeight - kHeadingHeight) / 2},
                              .size = {0, -kit::kBannerHeight - kHeadingHeight},
                              .stretch = {1, 1}});
  // Naming the button means supplying its action too; an unnamed one has its action replaced.
  if (def.button.name.empty()) {
    def.button.name = "open:" + def.name;
    def.button.onClick = kit::show(page);
  }
  def.button.guarded = false;
  return {page, body, kit::wallet(page), kit::menuButton(menu, def.button)};
}

}  // namespace scenes
