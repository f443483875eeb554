/*
 * Shows one challenge at a time and starts it. The index levelCurrentChallengeId is the only
 * state: the two paging methods clamp it and call loadChallenge, which redraws the panel from that
 * level's data, and playChallengeLevel passes it on once the rewarded ad calls back. PrefabsList
 * must be ready before whenStarted, since the first load happens there.
 */
#include "flow/ChallengeController.h"

#include "ads/AdsController.h"
#include "data/PrefabsList.h"
#include "flow/GameplayController.h"
#include "level/AnimScript.h"
#include "level/LoadMapController.h"
#include "engine/draw/Text.h"

namespace game {
namespace {

int lastChallenge() {
  const auto& challenges = PrefabsList::instance->listLevelChallengeScriptable;
  return static_cast<int>(challenges.levelDataScriptables.size()) - 1;
}

}  // namespace

void ChallengeController::whenCreated() {
  if (!instance) instance = this;
}

void ChallengeController::whenStarted() { loadChallenge(); }

void ChallengeController::loadChallenge() {
  const LevelDataScriptable& level = PrefabsList::instance->challengeLevel(levelCurrentChallengeId);
  caption->setText(fmt::format("Challenge Level {}", levelCurrentChallengeId + 1));
  for (int i = 0; i < towerIcons->childCount(); ++i) {
    // With three towers and five icons, icons 0 to 2 show and 3 and 4 are hidden.
    towerIcons->child(i)->setActive(i < std::ssize(level.towerDatas));
  }
  showEnemy(level.challengeData.enemyChallengeId);
  gemLabel->setText(std::to_string(level.challengeData.gemReward));
  coinLabel->setText(std::to_string(level.challengeData.coinReward));
  previousButton->setActive(levelCurrentChallengeId > 0);
  nextButton->setActive(levelCurrentChallengeId < lastChallenge());
}

void ChallengeController::showEnemy(StaticKeyEnum::EnemyCharacterId enemy) {
  const std::string name = fmt::format("EnemyCharacter_{}", enumName(enemy));
  const ObjectRef figure = enemyFigures->findChild(name);
  // Must be read before the switch below activates the figure. Only a figure that was hidden gets
  // its idle animation restarted, so paging to a challenge with the same enemy does not make it
  // jump.
  const bool wasHidden = figure && !figure->isActive();
  StaticVar::setActiveChildTransform(enemyFigures, name);
  if (wasHidden && figure->isActiveInHierarchy()) {
    figure->get<AnimScript>()->setAnim(
        {.nameAnimation = stateName(enemy, StaticKeyEnum::animationKeyEnemyChracter::Idle),
         .loop = true});
  }
}

void ChallengeController::setNextLevelChallengeUI() {
  levelCurrentChallengeId = std::min(levelCurrentChallengeId + 1, lastChallenge());
  loadChallenge();
}

void ChallengeController::setPreviousLevelChallengeUI() {
  levelCurrentChallengeId = std::max(levelCurrentChallengeId - 1, 0);
  loadChallenge();
}

void ChallengeController::playChallengeLevel() {
  const Action play = boundTo(LoadMapController::instance->levelScope, [this] {
    // The index is read when the callback runs, not when the button is pressed.
    GameplayController::instance->initPlayChallenge(0, levelCurrentChallengeId);
    challengePanel->setActive(false);
  });
  AdsController::instance->ShowRewardedAdWithCheck("play_challenge", play);
}

}  // namespace game
