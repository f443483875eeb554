// The buttons inside a level.

#include "ads/AdsController.h"
#include "flow/GameplayController.h"

namespace game {

void GameplayController::backMenuIngame() {
  const Action leave = boundTo(levelScope(), [this] { initStart(); });
  // The first level is left without an ad.
  if (levelCurrent == 0) return leave();
  AdsController::instance->ShowIntersitialAdWithCheck("back_menu", leave);
}

void GameplayController::pause(bool isPause) { Time::setScale(isPause ? 0 : 1); }

}  // namespace game
