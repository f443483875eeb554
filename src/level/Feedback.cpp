/*
 * Passes requests from level play on to the UI, the missions and the coin effect. It keeps no
 * state and relies on the controllers' instances existing by the time of a call.
 */
#include "level/Feedback.h"

#include "flow/GameplayController.h"
#include "meta/MissionController.h"
#include "ui/UIController.h"

namespace game::feedback {

void play(Sound sound) { UIController::instance->onSound(sound); }

void playAndBuzz(Sound sound, int milliseconds) {
  play(sound);
  UIController::instance->onVibrate(milliseconds);
}

void blockTaps(bool isBlocked) { UIController::instance->setNotRaycastItem(isBlocked); }

void count(Mission mission) { MissionController::count(mission); }

// The payout sets the amount, the seeds, the starting height and the source. The curve and the
// time ranges are the same for every payer, so changing them here changes all payouts.
void pay(ObjectRef payer, const Payout& payout) {
  GameplayController& game = *GameplayController::instance;
  game.coinFlyEffect({.amount = payout.coins,
                      .countSeed = payout.seeds,
                      .startTransform = payer,
                      .offsetStart = {0, payout.height, 0},
                      .targetFly = game.ingameParts.coinTarget,
                      .offsetCurve = {-2, 1},
                      .offsetX = {0, 0},
                      .offsetY = {0, 0},
                      .timeRange = {1, 1.4f},
                      .timeDelayFly = {0.25f, 0.6f},
                      .source = payout.source});
}

}  // namespace game::feedback
