// Short cuts for whoever has a keyboard. None of them erases anything.

#include "ads/AdsController.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "flow/Prizes.h"
#include "level/JoystickNumberController.h"
#include "level/LoadMapController.h"
#include "ui/UIController.h"
#include "engine/input/Input.h"

namespace game {
namespace {

using StaticVar::keyDataSave;

void togglePause() {
  if (Time::scale() < 0.05f) {
    GameplayController::pause(false);
  } else if (Time::scale() > 0.95f) {
    GameplayController::pause(true);
  }
}

void giveGems() {
  SaveGame::instance->setValueNode(keyDataSave::Diamond, 100, false);
  UIController::instance->setDiamond();
}

void skipToLastDailyReward() {
  SaveGame::instance->setValueNode(keyDataSave::DailyRewardDayCount, kDailyRewardDays - 1, true);
  SaveGame::instance->setValueNode(keyDataSave::DailyRewardDate, std::string(), true);
}

}  // namespace

void GameplayController::update() {
  if (Input::keyReleased('P')) togglePause();
  if (Input::keyReleased('C')) SaveGame::instance->changeCoin(1010, "");
  // Only where a move could have won it, so that no offer or end panel is left behind.
  if (Input::keyReleased('W') && JoystickNumberController::instance->isJoystick) {
    LoadMapController::instance->startWin(false, 0);
  }
  if (Input::keyReleased('M')) replay(false);
  if (Input::keyReleased('N')) jumpLv(1);
  if (Input::keyReleased('V')) replay(false);
  if (Input::keyReleased('I')) nextLevel(false);
  if (Input::keyReleased('H')) AdsController::instance->ShowRewardedAdWithCheck("test", nullptr);
  if (Input::keyReleased('G')) giveGems();
  if (Input::keyReleased('L')) skipToLastDailyReward();
}

}  // namespace game
