/*
 * Builds the shop page: a hero preview on a podium above, and below it a sheet with one tabbed
 * grid per item family. Each grid turns a list of icons into cells, and the family's choose and
 * buy methods travel with it to those cells. The controller is created first and then handed the
 * page, the grids, the icon lists and the preview. The preview is also registered with the
 * GameplayController, which must already be in the scene.
 */
#include "scenes/cast/Cast.h"
#include "scenes/meta/MenuPage.h"
#include "scenes/meta/Meta.h"
#include "scenes/meta/ShopCell.h"
#include "scenes/meta/Tabs.h"
#include "flow/GameplayController.h"
#include "level/PlayerUICharacter.h"
#include "meta/ShopController.h"

namespace scenes {
namespace {

using namespace game::StaticKeyEnum;
using game::ShopFamily;
using Shop = game::ShopController;

// Works out to 83 by 109, so cells stand 3 apart across and 5 apart down.
constexpr Vec2 kCellPitch = kShopCellSize + Vec2(3, 5);
constexpr Vec2 kSheetSize{528, 356};

// Keeps the order of enumValues, so a position in the list stands for an item.
template <class Id>
std::vector<std::string> iconsOf() {
  std::vector<std::string> icons;
  for (const Id id : enumValues<Id>()) icons.push_back(itemIcon(id));
  return icons;
}

Node addGrid(Node sheet, Shop& shop, const ShopFamily& family,
             const std::vector<std::string>& icons, const ShopOperations& operations) {
  const Node grid = kit::box(sheet, "t_" + operations.family + "Shop");
  const Node rows = kit::box(kit::box(grid, "View"), "Rows");
  // Counts on through all the rows. Items before firstShown get no cell in the grid.
  std::size_t item = family.firstShown;
  // From top to bottom: 112, 3 and -106, so the middle row sits 3 above the centre.
  for (const float y : {kCellPitch.y + 3, 3.f, 3 - kCellPitch.y}) {
    const Node row = kit::box(rows, "Row", kit::at(0, y, 0, 0));
    for (int column = 0; column < Shop::kCellsInRow; ++column, ++item) {
      // Taking off 2.5 centres a row of six: column 0 lands at -207.5 and column 5 at 207.5.
      const float x = (static_cast<float>(column) - 2.5f) * kCellPitch.x;
      if (item < icons.size()) {
        addShopCell(row, x, icons[item], shop, operations);
      } else {
        // Past the last item an empty well fills the place. It goes under the grid and not the
        // row, so a row's children are item cells alone; that is why it needs y as well as x.
        kit::picture(grid, "ui/frame/well", {.position = {x, y}, .size = kShopCellSize - 4.f},
                     palette::white.withAlpha(0.6f));
      }
    }
  }
  return grid;
}

void addCatalogue(Node body, Shop& shop) {
  const Node sheet = kit::picture(
      body, "ui/frame/sheet",
      {.anchor = Anchor::bottom, .position = {0, 2}, .size = kSheetSize, .pivot = Anchor::bottom});
  // These lists must be filled before the grids below, which read their icons from them. The skin
  // icons are passed straight to their grid and not kept.
  shop.listHeadIcons = iconsOf<HeadSkinId>();
  shop.listCostumeIcons = iconsOf<CostumeSkinId>();
  shop.listWeaponsIcon = iconsOf<WeaponsId>();

  shop.t_SkinShop = addGrid(sheet, shop, ShopFamily::skin, iconsOf<SkinId>(),
                            {"Skin", &Shop::chooseSkin, &Shop::buySkinByCoin,
                             &Shop::buySkinByReward, &Shop::buySkinByDiamond});
  shop.t_HeadShop = addGrid(sheet, shop, ShopFamily::head, shop.listHeadIcons,
                            {"Head", &Shop::chooseHead, &Shop::buyHeadByCoin,
                             &Shop::buyHeadByReward, &Shop::buyHeadByDiamond});
  shop.t_CostumeShop = addGrid(sheet, shop, ShopFamily::costume, shop.listCostumeIcons,
                               {"Costume", &Shop::chooseCostume, &Shop::buyCostumeByCoin,
                                &Shop::buyCostumeByReward, &Shop::buyCostumeByDiamond});
  shop.t_WeaponShop = addGrid(sheet, shop, ShopFamily::weapon, shop.listWeaponsIcon,
                              {"Weapon", &Shop::chooseWeapon, &Shop::buyWeaponByCoin,
                               &Shop::buyWeaponByReward, &Shop::buyWeaponByDiamond});
  addTabs(sheet, {{"Skin", shop.t_SkinShop},
                  {"Head", shop.t_HeadShop},
                  {"Costume", shop.t_CostumeShop},
                  {"Weapon", shop.t_WeaponShop}});
}

/// The hero in a spotlight, in the middle of what the catalogue leaves free.
void addStage(Node body, Shop& shop) {
  // The sheet and its tabs cover 356 + 62 = 418 from the bottom, so the middle of the free part
  // lies half of that, 209, above the body's centre.
  const float middle = (kSheetSize.y + kTabHeight) / 2;
  // The stage's origin is at the hero's feet, 110 below that middle. The rays are raised by the
  // same 110, which brings them back to it.
  const Node stage = kit::box(body, "Stage", kit::at(0, middle - 110, 0, 0));
  kit::rays(stage, {0, 110}, 500, {1, 1, 1, 0.22f});
  kit::icon(stage, "ui/podium", {0, -12});
  shop.playerCharacterUIShop = addHeroPreview(stage, 215);
}

}  // namespace

void buildShop(Node scene) {
  auto& shop = scene.child("ShopController").add<Shop>();
  const MenuPage page =
      addMenuPage(scene, {.name = "shopPanel",
                          .title = "Shop",
                          .button = {.rect = kit::at(-56, 110, 76, 76, Anchor::right),
                                     .tone = kit::Tone::Blue,
                                     .text = "Shop",
                                     .icon = "ui/icon/shop"}});
  shop.shopPanel = page.root;
  addStage(page.body, shop);
  addCatalogue(page.body, shop);
  // Has to follow addStage, which sets the preview that is registered here.
  scene.find<game::GameplayController>().listPlayerUI.push_back(shop.playerCharacterUIShop);

  // On a canvas of its own, since it must also cover the panels that are built after this one.
  const Node cover = kit::canvas(scene, "ShopBlockerCanvas", kit::kShellOrder - 1);
  // The canvas order is one less than kShellOrder, so a canvas of that order still comes above the
  // blocker.
  shop.notRaycastShop = kit::blocker(cover, "notRaycastShop");
}

}  // namespace scenes
