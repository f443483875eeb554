// Back to the menu, and the strip that shows how far the campaign has come.

#include "ads/Advertisements.h"
#include "data/DontDestroyOnload.h"
#include "flow/ChallengeController.h"
#include "flow/GameplayController.h"
#include "level/CameraFollow.h"
#include "level/LoadMapController.h"
#include "ui/UIController.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Text.h"

namespace game {
namespace {

// The strip covers six levels at a time, then starts again from its first icon.
constexpr int kStripSteps = 6;

/// The children of a step's icon.
enum StepLook { kAhead, kCurrent, kDone };

// Lights one of the three looks on each icon and hides the other two. currentStep counts from 0:
// with 2, icons 0 and 1 are done, icon 2 is current and 3 to 5 are ahead. The strip needs the
// caption as its child 0 and at least six icons under child 1.
void showProgress(ObjectRef strip, const std::string& caption, int currentStep) {
  strip->child(0)->get<Text>()->setText(caption);
  const ObjectRef steps = strip->child(1);
  for (int step = 0; step < kStripSteps; ++step) {
    const ObjectRef icon = steps->child(step);
    icon->child(kAhead)->setActive(step > currentStep);
    icon->child(kCurrent)->setActive(step == currentStep);
    icon->child(kDone)->setActive(step < currentStep);
  }
}

}  // namespace

// The level is left before levelScope() is read, so the sequence belongs to the scope that holds
// afterwards.
void GameplayController::initStart(MenuReturn how) {
  ZepToolKit::Advertisements::Instance()->isCanShowAppopenInGameplay = true;
  leaveLevel();
  start(initStartIEnumerator(how), levelScope());
}

// Takes its options by value, because the sequence outlives the call that started it.
Sequence GameplayController::initStartIEnumerator(MenuReturn how) {
  const Ref<UIController> ui = UIController::instance;
  co_await physicsStep();
  resetCharacterUI();
  stopLevelMusic();
  co_await seconds(how.timeDelay);

  ui->setNotRaycastItem(false);
  // Must be cleared before setProcessLevel(), which would otherwise write a challenge caption on
  // the strips.
  isPlayChallenge = false;
  setDragInput(false);
  ui->whiteFade->setActive(true);
  setProcessLevel();
  ui->setCoin();
  ui->setDiamond();
  co_await physicsStep();

  openMenu(how.isChallengePanelShow);
  if (how.timeDelaySound > 0) co_await seconds(how.timeDelaySound);
  ui->onMusic(StaticVar::keyMusic::BGMenu);
}

void GameplayController::openMenu(bool isChallengePanelShow) {
  CameraFollow::instance->object().setPosition(Vec3(0));
  // A giant boss may have left the view zoomed out.
  cameraInGame->orthographicSize = UIController::instance->defaultCameraSize;
  LoadMapController::instance->clearMap();
  menuPanel->setActive(true);
  ingamePanel->setActive(false);
  hideEndPanels();
  stopLevelMusic();

  // The daily reward goes before the challenge panel, so the two never open together here. While
  // isShowDaily stays set, later returns can reach the challenge branch.
  if (!isShowDaily && isCanClaimDailyReward) {
    isShowDaily = true;
    dailyRewardPanel->setActive(true);
  } else if (isChallengePanelShow) {
    ChallengeController& challenges = *ChallengeController::instance;
    challenges.levelCurrentChallengeId = 0;
    challenges.challengePanel->setActive(true);
    challenges.loadChallenge();
  }
}

// The level counts from 0: level 13 is captioned "Level 14", and 13 % 6 = 1 makes the second icon
// current. During a challenge only the caption changes; the icons still follow the campaign.
void GameplayController::setProcessLevel() {
  const int level = DontDestroyOnload::instance->level;
  const std::string caption =
      isPlayChallenge ? fmt::format("Challenge Level {}",
                                    ChallengeController::instance->levelCurrentChallengeId + 1)
                      : fmt::format("Level {}", level + 1LL);
  for (const ObjectRef strip : processLevelTransformList) {
    showProgress(strip, caption, level % kStripSteps);
  }
}

}  // namespace game
