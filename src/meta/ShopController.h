#pragma once

#include "data/Prelude.h"
#include "meta/ShopFamily.h"

#include <string>
#include <vector>

namespace game {

class PlayerUICharacter;

/// The shop of skins, heads, costumes and weapons. What is owned and worn lives in the save alone.
///
/// A grid's first child's first child holds its rows of cells. A cell has an icon, a locked panel
/// with one mark for each PriceKind, an owned mark and an equipped mark.
class ShopController final : public Component {
 public:
  using Ids = std::vector<std::string>;

  static constexpr int kCellsInRow = 6;
  static inline Ref<ShopController> instance;

  ObjectRef shopPanel;
  ObjectRef notRaycastShop;  ///< A blocker over the menu and its panels, for others to raise.
  Ref<PlayerUICharacter> playerCharacterUIShop;
  ObjectRef t_SkinShop;
  ObjectRef t_HeadShop;
  ObjectRef t_CostumeShop;
  ObjectRef t_WeaponShop;
  /// Pictures, by item number. Skins share one picture, which is tinted.
  std::vector<std::string> listHeadIcons;
  std::vector<std::string> listCostumeIcons;
  std::vector<std::string> listWeaponsIcon;

  // The catalogue and equipping (ShopCatalogue.cpp)

  void loadShop();
  void loadSkin() { fillGrid(ShopFamily::skin, *t_SkinShop, {}); }
  void loadHead() { fillGrid(ShopFamily::head, *t_HeadShop, listHeadIcons); }
  void loadCostume() { fillGrid(ShopFamily::costume, *t_CostumeShop, listCostumeIcons); }
  void loadWeapon() { fillGrid(ShopFamily::weapon, *t_WeaponShop, listWeaponsIcon); }

  /// In the order in which they were obtained.
  static Ids getSkinUnlock() { return owned(ShopFamily::skin); }
  static Ids getHeadUnlock() { return owned(ShopFamily::head); }
  static Ids getCostumeUnlock() { return owned(ShopFamily::costume); }
  static Ids getWeaponUnlock() { return owned(ShopFamily::weapon); }

  void chooseSkin(ObjectRef cell) { choose(itemIn(ShopFamily::skin, *cell)); }
  void chooseHead(ObjectRef cell) { choose(itemIn(ShopFamily::head, *cell)); }
  void chooseCostume(ObjectRef cell) { choose(itemIn(ShopFamily::costume, *cell)); }
  void chooseWeapon(ObjectRef cell) { choose(itemIn(ShopFamily::weapon, *cell)); }

  /// The preview shows off what it wears.
  Sequence setAnimChangeSkinIEnumerator();
  void openSpin();
  void openDailyPanel();

  // Buying and unlocking (ShopPurchases.cpp)

  void buySkinByCoin(ObjectRef cell) { buyByCoin(itemIn(ShopFamily::skin, *cell)); }
  void buyHeadByCoin(ObjectRef cell) { buyByCoin(itemIn(ShopFamily::head, *cell)); }
  void buyCostumeByCoin(ObjectRef cell) { buyByCoin(itemIn(ShopFamily::costume, *cell)); }
  void buyWeaponByCoin(ObjectRef cell) { buyByCoin(itemIn(ShopFamily::weapon, *cell)); }

  void buySkinByDiamond(ObjectRef cell) { buyByDiamond(itemIn(ShopFamily::skin, *cell)); }
  void buyHeadByDiamond(ObjectRef cell) { buyByDiamond(itemIn(ShopFamily::head, *cell)); }
  void buyCostumeByDiamond(ObjectRef cell) { buyByDiamond(itemIn(ShopFamily::costume, *cell)); }
  void buyWeaponByDiamond(ObjectRef cell) { buyByDiamond(itemIn(ShopFamily::weapon, *cell)); }

  void buySkinByReward(ObjectRef cell) { buyByReward(itemIn(ShopFamily::skin, *cell)); }
  void buyHeadByReward(ObjectRef cell) { buyByReward(itemIn(ShopFamily::head, *cell)); }
  void buyCostumeByReward(ObjectRef cell) { buyByReward(itemIn(ShopFamily::costume, *cell)); }
  void buyWeaponByReward(ObjectRef cell) { buyByReward(itemIn(ShopFamily::weapon, *cell)); }

  /// Each makes the item owned and worn, unless it is owned already.
  void unlockSkin(std::string id) { unlock(ShopFamily::skin, id); }
  void unlockHead(std::string id) { unlock(ShopFamily::head, id); }
  void unlockCostume(std::string id) { unlock(ShopFamily::costume, id); }
  void unlockWeapon(std::string id) { unlock(ShopFamily::weapon, id); }

  /// In the catalogue's order.
  static Ids getSkinNotUnlock() { return notOwned(ShopFamily::skin); }
  static Ids getHeadNotUnlock() { return notOwned(ShopFamily::head); }
  static Ids getCostumeNotUnlock() { return notOwned(ShopFamily::costume); }
  static Ids getWeaponNotUnlock() { return notOwned(ShopFamily::weapon); }

  /// Tells analytics how an item was obtained.
  static void reportUnlock(const ShopFamily& family, const std::string& id, const char* way);

 private:
  struct Item {
    const ShopFamily& family;
    std::string id;
    Price price;
  };

  void whenCreated() override;
  void whenStarted() override { loadShop(); }

  static Ids owned(const ShopFamily& family);
  static Ids notOwned(const ShopFamily& family);
  static bool isOwned(const ShopFamily& family, const std::string& id);
  static Item itemIn(const ShopFamily& family, const Object& cell);
  static void fillGrid(const ShopFamily& family, Object& grid, const Ids& icons);
  void choose(const Item& item);

  static bool isOnSale(const Item& item, PriceKind way);
  void buyByCoin(const Item& item);
  void buyByDiamond(const Item& item);
  void buyByReward(const Item& item);
  void deliver(const Item& item, const char* way);
  void unlock(const ShopFamily& family, const std::string& id);
};

}  // namespace game
