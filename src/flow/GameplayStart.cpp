// The gameplay scene's start, and what the ways into a level and back to the menu have in common.

#include "ads/AdsController.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "flow/Tutorial.h"
#include "level/JoystickNumberController.h"
#include "level/LoadMapController.h"
#include "ui/SetupUIPlatform.h"
#include "ui/UIController.h"

namespace game {
namespace {

using enum StaticVar::keyMusicEnum::keyMusic;

constexpr float kBaseCameraSize = 0.4f;
constexpr float kBannerDelay = 2;

}  // namespace

// A second controller destroys its own object and leaves `instance` pointing at the first one.
void GameplayController::whenCreated() {
  if (instance) return object().destroy();
  instance = this;
}

void GameplayController::whenStarted() {
  UIController::instance->whiteFade->setActive(true);
  UIController::instance->setOrthographicSize(kBaseCameraSize);
  SaveGame::instance->setValueNode(StaticVar::keyDataSave::SessionOpen, 1, false);
  loadDailyReward();

  // With the tutorial done, the game opens on the usual start and shows either the tall bar or the
  // button groups, depending on the screen. Otherwise it goes straight into a level with both
  // hidden.
  if (isTutorialDone()) {
    initStart({.timeDelay = 0.05f, .timeDelaySound = timeDelayLoadingScenePanel});
    SetupUIPlatform::instance->isPlusFHD ? showTallBar(true) : showButtonGroups(true);
  } else {
    tapPlay(timeDelayLoadingScenePanel);
    // This has to come after tapPlay(), which reaches leaveLevel() before it returns, and
    // leaveLevel() hides this same hint.
    hintLv1_0->setActive(true);
    showButtonGroups(false);
    showTallBar(false);
  }
  start(delayActiveScene());
  AdsController::instance->ShowBannerAdDelay(kBannerDelay);
}

Sequence GameplayController::delayActiveScene() {
  co_await physicsStep();
  co_await seconds(timeDelayLoadingScenePanel);
  if (const ObjectRef cover = UIController::instance->loadingScenePanel) cover->setActive(false);
}

bool GameplayController::isTutorialDone() {
  return SaveGame::instance->checkKey(StaticVar::keySaveGame::IsDoneTutorial);
}

// The step is set only when it matches the one checkTutorial() reports; a call for another step
// does nothing.
void GameplayController::setTutorialIsCheckFirstTime(int step) {
  if (step == Tutorial::checkTutorial("")) Tutorial::instance->setTutorial(step);
}

Lifetime GameplayController::levelScope() { return LoadMapController::instance->levelScope; }

// launch() runs this before it starts the next level's sequence in levelScope(), so the cancel
// here cannot hit the new level.
void GameplayController::leaveLevel() {
  LoadMapController::instance->cancelLevel();
  std::exchange(spinWinPanelCoroutine, {}).stop();
  setDragInput(false);
  closeOffers();
  for (const ObjectRef hint : {hintLv1_0, hintLv1_1, hintLv2_0, hintLv3_0, hintLv3_1}) {
    hint->setActive(false);
  }
}

// The two music lists overlap on purpose of order: initPlayIEnumerator() calls this one before the
// new track starts and stopScreenMusic() after it, which is why that list leaves the level tracks
// out.
void GameplayController::stopLevelMusic() {
  for (const auto track : {InGame, MusicGiantBoss, MusicSeduceGirl, EndGameBG, LoseBG}) {
    UIController::instance->offMusic(track);
  }
}

void GameplayController::stopScreenMusic() {
  for (const auto track : {EndGameBG, LoseBG, BGMenu}) UIController::instance->offMusic(track);
}

// Both move flags are cleared whichever way input is switched, so a half-finished drag does not
// carry over into the next level.
void GameplayController::setDragInput(bool isOn) {
  JoystickNumberController& input = *JoystickNumberController::instance;
  input.isJoystick = isOn;
  input.isAttacking = false;
  input.isHold = false;
}

void GameplayController::showButtonGroups(bool isShown) {
  for (const ObjectRef group : ingameParts.buttonGroups) group->setActive(isShown);
}

void GameplayController::showTallBar(bool isShown) {
  SetupUIPlatform::instance->bottomIngameFHD_Plus.at(0)->setActive(isShown);
}

}  // namespace game
