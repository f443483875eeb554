// Three keys found in levels open three of nine chests, and a video opens three more.

#include "ads/AdsController.h"
#include "data/NumberListController.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "flow/Prizes.h"
#include "flow/RaisedBlocker.h"
#include "ui/UIController.h"
#include "engine/animation/Animator.h"

namespace game {
namespace {

using StaticVar::keySound;

constexpr int kMostKeys = 3;
constexpr int kCoinStep = 50;
/// Of one step of coins, two steps, and so on.
constexpr std::array kCoinWeights{20, 20, 15, 5};

int keysHeld() { return SaveGame::instance->getValueNode<int>(StaticVar::keyDataSave::KeyBox); }

void changeKeys(int change) {
  // The sum is made in long long so it cannot overflow, then held between 0 and 3: two keys plus
  // three gives 3, not 5.
  const int keys = std::clamp(saturate(0LL + keysHeld() + change), 0, kMostKeys);
  SaveGame::instance->setValueNode(StaticVar::keyDataSave::KeyBox, keys, true);
  UIController::instance->setKeyBox();
}

/// Coins in every chest but one, which holds an item while any is left to win.
std::vector<Gift> drawContents(const std::vector<Gift>& locked) {
  std::vector<Gift> contents(KeyBoxParts::kChests);
  for (Gift& coins : contents) {
    // A new Gift is already of kind Coin, so just the amount is set. Drawn indexes 0 to 3 give 50,
    // 100, 150 or 200 coins.
    coins.amount = kCoinStep * (1 + NumberListController::instance->getRandomNumber(kCoinWeights));
  }
  if (!locked.empty()) {
    const int chest = NumberListController::getRandomNumber(1000) % KeyBoxParts::kChests;
    contents[chest] =
        locked[NumberListController::getRandomNumber(static_cast<int>(locked.size()))];
  }
  return contents;
}

}  // namespace

// Contents are drawn once, when the panel opens, and kept in giftKeyBoxData. The icons are set
// from it here and the prize is granted from it later, so both agree as long as nothing redraws it
// in between.
void GameplayController::setKeyBoxPanel() {
  isWatchPlusKey = false;
  giftKeyBoxData = drawContents(getSkinNotUnlock(false));
  plus3KeyButton->setActive(false);
  endKeyBoxButton->setActive(false);
  for (int i = 0; i < KeyBoxParts::kChests; ++i) {
    const KeyBoxParts::Chest& chest = keyBoxParts.chests[i];
    const Gift& gift = giftKeyBoxData[i];
    setGiftItem(gift.kind, gift.value(), chest.slot.amountLabel, chest.slot.icons);
    chest.closed->setActive(true);
    chest.content->setActive(false);
    chest.button->setActive(true);
  }
  keyBoxPanel->setActive(true);
}

void GameplayController::earnKeyBox(ObjectRef chest) {
  // A chest's sibling index is its index in `chests` and in giftKeyBoxData, so the scene order has
  // to match. An active button marks a chest that is still shut.
  const bool isShut = keyBoxParts.chests.at(chest->siblingIndex()).button->isActive();
  if (keysHeld() < 1 || !isShut || chestOpening_.isRunning()) return;
  UIController::instance->buttonMusic();
  // The key is spent before the opening starts, so the check at the end of the sequence sees the
  // keys that are really left.
  changeKeys(-1);
  chestOpening_ = start(earnKeyBoxIEnumerator(chest));
}

Sequence GameplayController::earnKeyBoxIEnumerator(ObjectRef chest) {
  const int index = chest->siblingIndex();
  const KeyBoxParts::Chest parts = keyBoxParts.chests.at(index);
  parts.button->setActive(false);
  // The blocker lives as long as this sequence, so the early co_return below lets go of it just as
  // the normal end does.
  const RaisedBlocker blocker(UIController::instance->notRaycastItem);
  co_await physicsStep();
  parts.closed->getInChildren<Animator>()->play("Open_Chest");
  co_await seconds(0.5f);
  parts.content->setActive(true);
  co_await seconds(0.1f);
  parts.closed->setActive(false);
  co_await seconds(0.1f);

  UIController::instance->onSound(keySound::GetItem);
  grantPrize(giftKeyBoxData.at(index), keyBoxParts.counters,
             {.startTransform = chest, .timeDelayFly = {0.2f, 0.3f}, .source = "keyBox"});
  co_await seconds(0.5f);
  if (keysHeld() > 0) co_return;
  // The first time the keys run out, the flag is still false and the video button appears; the
  // second time just the end button does. setKeyBoxPanel() resets the flag.
  if (!std::exchange(isWatchPlusKey, true)) plus3KeyButton->setActive(true);
  endKeyBoxButton->setActive(true);
}

// The buttons are hidden inside the reward action, so they stay usable if no reward comes.
// isWatchPlusKey is left set, so the offer does not return after these three keys.
void GameplayController::watchPlus3Key() {
  AdsController::instance->ShowRewardedAdWithCheck(
      "plus_3_key", boundTo(this, [this] {
        plus3KeyButton->setActive(false);
        endKeyBoxButton->setActive(false);
        UIController::instance->onSound(keySound::GetItem);
        changeKeys(kMostKeys);
      }));
}

}  // namespace game
