/*
 * Buys, wears and wins items in the shop, and checks the purse, the unlock lists and the analytics
 * events after each. Tests mostly tap cells by button name, where a number after # picks one among
 * several of the same name. Direct calls to the shop controller stand in for prizes won elsewhere
 * and for purchases whose button can't be tapped. The first test follows the bought items all the
 * way to the hero in a level.
 */
#include "MetaFixture.h"
#include "level/JoystickNumberController.h"
#include "level/PlayerCharacterController.h"
#include "level/PlayerUICharacter.h"
#include "meta/ShopController.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Shop : public support::MetaFixture {
 protected:
  void openShop(int coins, const Json& save = {}) {
    // Coins are handed over as a launch setting, while gems come with the save.
    launchToMenu(save, {"--set", "Coin=" + std::to_string(coins)});
    tap("open:shopPanel");
  }
};

TEST_F(Shop, WhatIsBoughtWithCoinsGemsAndAVideoIsWornInALevel) {
  openShop(1500, {{"Diamond", 250}});
  tap("open:t_HeadShop");
  // Ten quick taps cost 1000 coins once and leave 500.
  hammer("buyHeadByCoin#0");
  EXPECT_EQ(coins(), 500);

  tap("open:t_WeaponShop");
  hammer("buyWeaponByDiamond#1");
  // The 150 gems left would pay the 100 again, so this catches a second purchase made by the
  // drumming.
  EXPECT_EQ(gems(), 150);
  EXPECT_TRUE(shows("500") && shows("150"));
  EXPECT_EQ(ShopController::instance->playerCharacterUIShop->weaponsId,
            StaticKeyEnum::WeaponsId::Axe);

  tap("open:t_CostumeShop");
  hammer("buyCostumeByReward");
  watchAd();
  wait(1);
  EXPECT_FALSE(isAdUp());
  // The bought costume is added behind the one owned from the start.
  EXPECT_EQ(save()["CostumeUnlock"], Json({"Default", "Armor_2"}));

  EXPECT_THAT(events("head_unlock"),
              ElementsAre(Json{{"unlock_type", "by_coin"}, {"head_id", "Green"}}));
  EXPECT_THAT(events("weapon_unlock"),
              ElementsAre(Json{{"unlock_type", "by_gem"}, {"weapon_id", "Axe"}}));
  EXPECT_THAT(events("costume_unlock"),
              ElementsAre(Json{{"unlock_type", "by_reward"}, {"costume_id", "Armor_2"}}));
  const std::vector<Json> spent = events("spend_virtual_currency");
  // The costume was paid for with a video, so it adds no entry to the two purchases made with
  // coins and gems.
  ASSERT_EQ(spent.size(), 2);
  EXPECT_EQ(spent[0]["item_name"], "Head");
  EXPECT_EQ(spent[1]["item_name"], "buy_weapon");

  tap("close");
  tap("tapPlay");
  // The hero doesn't exist until the board is built, and he must be there before his items can be
  // read.
  waitUntil([] { return bool(JoystickNumberController::instance->playerCharacterController); },
            "the hero");
  wait(1);
  const auto hero = JoystickNumberController::instance->playerCharacterController;
  EXPECT_EQ(hero->weaponsActive.at(0)->name, "Axe");
  EXPECT_EQ(hero->headActive.at(0)->name, "Green");
  EXPECT_EQ(hero->costumeActive.at(0)->name, "Armor_2");
}

TEST_F(Shop, NothingIsSoldToAPlayerWhoCannotPay) {
  // One coin short of the price of 1000, to test the very edge.
  openShop(999, {{"Diamond", 199}});
  tap("buySkinByDiamond");
  tap("buySkinByCoin#0");
  wait(0.5);
  EXPECT_TRUE(shows("Not enough coins") && shows("You enough 1000 coins."));
  tap("close");

  // Makes the video fail when it is shown, which must not unlock the skin either.
  play("ads showfail");
  tap("buySkinByReward#0");
  wait(5);
  EXPECT_EQ(save()["SkinUnlock"], Json({"Blue"}));
  EXPECT_EQ(coins(), 999);
  EXPECT_EQ(gems(), 199);
}

TEST_F(Shop, AnOwnedItemIsWornWithATap) {
  // The save also lists an unknown name and a number. Neither may break the shop or turn up among
  // the skins still to be won.
  openShop(0, {{"SkinUnlock", {"Blue", "Pink", "NoSuchSkin", 7}}});
  // Ten taps yield one event for Pink, and the later single tap goes back to Blue.
  hammer("chooseSkin");
  EXPECT_EQ(save()["SkinChoose"], "Pink");
  tap("chooseSkin");
  EXPECT_THAT(events("skin_used"),
              ElementsAre(Json{{"skin_id", "Pink"}}, Json{{"skin_id", "Blue"}}));
  EXPECT_THAT(ShopController::getSkinNotUnlock(),
              ElementsAre("Grape", "Gray", "Green", "Melon", "Limon", "LightGreen", "Purple"));
}

TEST_F(Shop, APrizeUnlocksItsCellAndCannotBeBoughtAgain) {
  openShop(5000, {{"Diamond", 5000}, {"CostumeUnlock", "damaged"}});
  ShopController& shop = *ShopController::instance;
  tap("open:t_CostumeShop");
  ASSERT_TRUE(canTap("buyCostumeByDiamond"));

  // The third prize repeats the first: it isn't listed twice, and the costume worn stays Armor_1.
  // The damaged list is replaced by the new prizes.
  for (const char* prize : {"Armor_3", "Armor_1", "Armor_3"}) shop.unlockCostume(prize);
  EXPECT_EQ(save()["CostumeUnlock"], Json({"Armor_3", "Armor_1"}));
  EXPECT_EQ(save()["CostumeChoose"], "Armor_1");
  EXPECT_FALSE(canTap("buyCostumeByDiamond"));

  // Calls the purchase directly, as the cell has no buy button any more. An owned costume must not
  // be charged for.
  shop.buyCostumeByDiamond(shop.t_CostumeShop->childAt({0, 0, 0, 3}));
  // Nor does a price in gems, which is stored as a negative number, pay out coins.
  shop.buyWeaponByCoin(shop.t_WeaponShop->childAt({0, 0, 0, 0}));
  EXPECT_EQ(gems(), 5000);
  EXPECT_EQ(coins(), 5000);
  EXPECT_THAT(events("spend_virtual_currency"), IsEmpty());
}

TEST_F(Shop, ABadgeLeadsToWhereItsItemIsWon) {
  openShop(0);
  for (const auto& [tab, badge, panel] :
       {std::array{"open:t_SkinShop", "openSpin#0", "luckySpinPanel"},
        {"open:t_HeadShop", "open:gachaPanel#0", "gachaPanel"},
        {"open:t_CostumeShop", "openDailyPanel", "dailyRewardPanel"}}) {
    tap(tab);
    tap(badge);
    EXPECT_TRUE(isOpen(panel)) << panel;
    // Closes just the panel the badge opened, so the shop is still there for the next tab.
    tap("close");
    EXPECT_TRUE(isOpen("shopPanel") && !isOpen(panel)) << panel;
  }
}

}  // namespace
}  // namespace game
