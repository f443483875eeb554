// The buttons inside a level, and the ways from one level to another.

#include "ads/AdsController.h"
#include "data/DontDestroyOnload.h"
#include "flow/ChallengeController.h"
#include "flow/GameplayController.h"
#include "level/JoystickNumberController.h"
#include "level/LoadMapController.h"
#include "level/NumberValue.h"
#include "level/PlayerCharacterController.h"
#include "ui/UIController.h"

namespace game {
namespace {

constexpr float kLevelChangeDelay = 0.1f;
constexpr long long kFurthestJump = 999;

/// A move works with the number that the hero had when it began, so it may change only in between.
bool isBetweenMoves() {
  // The last condition also covers a missing hero, so callers may use the hero's controller after
  // a true result.
  const JoystickNumberController& input = *JoystickNumberController::instance;
  return input.isJoystick && !input.isHold && !input.isAttacking && input.playerCharacterController;
}

void afterInterstitialIf(bool isShowInter, const char* placement, Action action) {
  if (!isShowInter) return action();
  AdsController::instance->ShowIntersitialAdWithCheck(placement, std::move(action));
}

}  // namespace

// Starts the level that is saved now, or the same challenge again by its id. The action is tied to
// the level's scope because it belongs to the level in which the video was asked for.
void GameplayController::rewardRestart() {
  AdsController::instance->ShowRewardedAdWithCheck(
      "reward_restart", boundTo(levelScope(), [this] {
        if (!isPlayChallenge) return initPlay();
        initPlayChallenge(0, ChallengeController::instance->levelCurrentChallengeId);
      }));
}

void GameplayController::rewardPowerX2() {
  // Checked before the video so that none is shown when the hero cannot be changed; doubleHero()
  // checks again once the reward is there.
  if (!isBetweenMoves()) return;
  AdsController::instance->ShowRewardedAdWithCheck(
      "reward_powerx2", boundTo(levelScope(), [this] { start(doubleHero(), levelScope()); }));
}

Sequence GameplayController::doubleHero() {
  // A quick hand can start a move before the video's reward arrives.
  while (!isBetweenMoves()) co_await nextFrame();
  const auto hero = JoystickNumberController::instance->playerCharacterController;
  // The number is read after the wait, so it includes what the last move brought. Adding it to
  // itself doubles it: 12 gains 12 and becomes 24.
  strengthenHero(hero->numberValueScript->valueNumber);
}

// Shared by the doubling reward and the weapon offers. It uses the hero without a check, so a hero
// must exist when it is called.
void GameplayController::strengthenHero(int gain) {
  const auto hero = JoystickNumberController::instance->playerCharacterController;
  hero->act(stateName(StaticKeyEnum::animationKeyPlayerChracter::Get), 0.05f, 0.05f);
  LoadMapController::instance->addToNumber(hero, gain, 0.1f);
  UIController::instance->onSound(StaticVar::keySound::GetItem);
}

void GameplayController::rewardSkip() {
  AdsController::instance->ShowRewardedAdWithCheck("reward_skip",
                                                   boundTo(levelScope(), [this] { skipLevel(); }));
}

void GameplayController::skipLevel() {
  // The level has to advance first, because beginLevel() takes the campaign level from
  // DontDestroyOnload.
  DontDestroyOnload::instance->advanceLevel();
  initPlay();
}

void GameplayController::backMenuIngame() {
  // Going back from the first campaign level, index 0, shows no interstitial.
  afterInterstitialIf(levelCurrent > 0, "back_menu",
                      boundTo(levelScope(), [this] { initStart(); }));
}

void GameplayController::replay(bool isShowInter) {
  DontDestroyOnload& root = *DontDestroyOnload::instance;
  // Steps one level back before starting, unlike rewardRestart(), which plays the saved level as
  // it is. Level 5 becomes 4, and 0 stays 0.
  root.saveLevel(std::max(root.level - 1, 0));
  afterInterstitialIf(isShowInter, "replay",
                      boundTo(this, [this] { initPlay(kLevelChangeDelay); }));
}

// Does not choose a level itself: the one to play must already be saved, as jumpLv() does before
// calling this.
void GameplayController::nextLevel(bool isShowInter) {
  afterInterstitialIf(isShowInter, "next_level",
                      boundTo(this, [this] { initPlay(kLevelChangeDelay); }));
}

void GameplayController::jumpLv(int jump) {
  DontDestroyOnload& root = *DontDestroyOnload::instance;
  // The sum is made in long long and clamped before it is narrowed: from level 995 a jump of 10
  // gives 999, and from level 4 a jump of -10 gives 0.
  root.saveLevel(saturate(std::clamp(0LL + root.level + jump, 0LL, kFurthestJump)));
  nextLevel(false);
}

void GameplayController::pause(bool isPause) { UIController::pause(isPause); }

}  // namespace game
