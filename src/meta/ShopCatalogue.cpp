/*
 * Fills the shop's grids from the catalogue and the save, and equips an item that is chosen. A
 * cell carries no id: its row and column give an item number, which indexes the family's ids,
 * costs and pictures alike. Equipping writes the choice to the save first, then refreshes the
 * character and the grids from it, and lastly plays the preview and logs the event.
 */
#include "ads/AdsController.h"
#include "data/ParameterEvent.h"
#include "data/PrefabsList.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "level/PlayerUICharacter.h"
#include "meta/LuckySpinController.h"
#include "meta/ShopController.h"
#include "ui/UIController.h"
#include "engine/canvas/Rect.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {
namespace {

// Child positions within a cell, so they must match its layout in the scene.
constexpr int kCellIcon = 0;
constexpr int kCellLocked = 1;
constexpr int kCellOwned = 2;
constexpr int kCellEquipped = 3;
constexpr int kPriceAmount = 0;

constexpr float kPreviewCrossFade = 0.05f;

std::vector<ObjectRef> cellsOf(Object& grid) {
  std::vector<ObjectRef> cells;
  // Cells come out row by row, from the first row to the last.
  for (const ObjectRef row : grid.childAt({0, 0})->children()) {
    std::ranges::copy(row->children(), std::back_inserter(cells));
  }
  return cells;
}

std::size_t itemNumber(const ShopFamily& family, const Object& cell) {
  const int row = cell.parent()->siblingIndex();
  // With `firstShown` 1, the cell in row 2, column 3 is item 1 + 2 * 6 + 3 = 16. This holds only
  // if the rows before it have six cells each.
  const std::size_t number =
      family.firstShown + row * ShopController::kCellsInRow + cell.siblingIndex();
  // A grid may have fewer cells than the family has items, but not more.
  if (number >= family.ids.size()) throw std::out_of_range("a shop cell has no item");
  return number;
}

void showIcon(const Object& icon, std::size_t number, const std::vector<std::string>& pictures) {
  // No pictures means that the family is told apart by colour, as skins are. Both lists are
  // indexed by item number and not by cell, so they also need entries for the items before
  // `firstShown`.
  if (pictures.empty()) {
    icon.get<Image>()->color = PrefabsList::instance->colorCharacterMaterial.at(number).color;
  } else {
    icon.get<Image>()->setPicture(pictures.at(number));
    icon.get<Rect>()->setSize(Pictures::size(pictures.at(number)));
  }
}

void showPrice(const Object& lockedPanel, Price price) {
  // The marks must lie in the order of PriceKind's values, because the kind serves as the child
  // index.
  const ObjectRef shown = lockedPanel.child(static_cast<int>(price.kind));
  for (const ObjectRef mark : lockedPanel.children()) mark->setActive(mark == shown);
  // Other kinds have no amount to write, so their mark is only switched on.
  if (price.kind == PriceKind::Coins || price.kind == PriceKind::Gems) {
    shown->child(kPriceAmount)->get<Text>()->setText(std::to_string(price.amount));
  }
}

}  // namespace

void ShopController::whenCreated() {
  if (instance) return object().destroy();
  instance = this;
}

ShopController::Ids ShopController::owned(const ShopFamily& family) {
  const auto node = SaveGame::instance->getValueNode<SaveGame::Json>(family.ownedNode);
  Ids ids;
  // A save without a proper list means that nothing is owned; entries that are not strings are
  // skipped.
  if (!node.is_array()) return ids;
  for (const auto& id : node) {
    if (id.is_string()) ids.push_back(id.get<std::string>());
  }
  return ids;
}

ShopController::Item ShopController::itemIn(const ShopFamily& family, const Object& cell) {
  const std::size_t number = itemNumber(family, cell);
  // Ids and costs run in parallel, so a new item needs an entry in both at the same position. The
  // item refers to its family without copying it, so the family must outlive the item.
  return {family, std::string(family.ids[number]), Price::fromCost(family.costs[number])};
}

void ShopController::loadShop() {
  loadSkin();
  loadWeapon();
  loadHead();
  loadCostume();
}

void ShopController::fillGrid(const ShopFamily& family, Object& grid, const Ids& icons) {
  const Ids ownedIds = owned(family);
  const auto chosenId = SaveGame::instance->getValueNode<std::string>(family.chosenNode);
  for (const ObjectRef cell : cellsOf(grid)) {
    const Item item = itemIn(family, *cell);
    // Ownership is tested before the choice, so a chosen id that is not owned still shows as
    // locked. Just one of the three panels ends up active.
    const bool isLocked = std::ranges::count(ownedIds, item.id) == 0;
    showIcon(*cell->child(kCellIcon), itemNumber(family, *cell), icons);
    if (isLocked) showPrice(*cell->child(kCellLocked), item.price);
    cell->child(kCellLocked)->setActive(isLocked);
    cell->child(kCellOwned)->setActive(!isLocked && item.id != chosenId);
    cell->child(kCellEquipped)->setActive(!isLocked && item.id == chosenId);
  }
}

void ShopController::choose(const Item& item) {
  const ShopFamily& family = item.family;
  // Choosing what is already worn does nothing, so it replays no animation and logs no event.
  // Whether the item is owned is not checked here and is up to the caller.
  if (SaveGame::instance->getValueNode<std::string>(family.chosenNode) == item.id) return;

  // Must come before loadShop(), which reads the chosen id back from the save to place the
  // equipped mark.
  SaveGame::instance->setValueNode(family.chosenNode, item.id, true);
  GameplayController::instance->resetCharacterUI();
  loadShop();
  start(setAnimChangeSkinIEnumerator());
  AdsController::instance->logEvent(family.usedEvent,
                                    {{fmt::format("{}_id", family.word), item.id}});
}

Sequence ShopController::setAnimChangeSkinIEnumerator() {
  co_await endOfFrame();  // By then the preview holds the new weapon.
  // With no preview on screen, the sound is skipped along with the animation.
  if (!playerCharacterUIShop || !playerCharacterUIShop->object().isActiveInHierarchy()) co_return;

  using Key = StaticKeyEnum::animationKeyPlayerChracter;
  // Plays the show-off move once, then loops the idle that belongs to the weapon in hand.
  playerCharacterUIShop->setAnim(
      {.nameAnimation = stateName(Key::RagePower),
       .crossFadeTime = kPreviewCrossFade,
       .nextAnimation = stateName(playerCharacterUIShop->weaponsId, Key::Idle),
       .loopNextAnimation = true,
       .crossFadeTimeNextAnim = kPreviewCrossFade});
  UIController::instance->onSound(StaticVar::keySound::GetItem);
}

// This and openDailyPanel() reach a panel through another controller's `instance`, which must be
// set by the time of the call.
void ShopController::openSpin() { LuckySpinController::instance->luckySpinPanel->setActive(true); }

void ShopController::openDailyPanel() {
  GameplayController::instance->dailyRewardPanel->setActive(true);
}

}  // namespace game
