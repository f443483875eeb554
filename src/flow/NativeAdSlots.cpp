// When the native ads of the menu, the end panels and the board may be seen.

#include "flow/ChallengeController.h"
#include "flow/GameplayController.h"
#include "level/LoadMapController.h"
#include "meta/LuckySpinController.h"
#include "meta/MissionController.h"
#include "meta/ShopController.h"
#include "ui/UIController.h"

namespace game {

void GameplayController::showHideNativeMenu(bool isActive) {
  showNativeAdsLater({nativeAdsMenu}, isActive);
}

void GameplayController::showHideNativeWin(bool isActive) {
  showNativeAdsLater({nativeAdsWin, nativeAdsLose}, isActive);
}

void GameplayController::showHideNativeIngame(bool isActive) {
  for (const ObjectRef slot : LoadMapController::instance->listNativeAdsIngame) {
    if (slot) slot->setActive(isActive && LoadMapController::hasRoomForAd(slot));
  }
}

void GameplayController::showNativeAdsLater(std::vector<ObjectRef> slots, bool isActive) {
  // By then the panel whose button asked has opened or closed.
  after(0.1f, [this, slots = std::move(slots), isActive] {
    for (const ObjectRef slot : slots) slot->setActive(isActive && !isMenuCovered());
  });
}

bool GameplayController::isMenuCovered() const {
  const std::array panels{
      ShopController::instance->shopPanel,           dailyRewardPanel,
      LuckySpinController::instance->luckySpinPanel, ChallengeController::instance->challengePanel,
      MissionController::instance->missionPanel,     gachaPanel};
  return std::ranges::any_of(panels, [](ObjectRef panel) { return panel && panel->isActive(); });
}

}  // namespace game
