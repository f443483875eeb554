// The buttons of the win and lose panels.

#include "ads/AdsController.h"
#include "data/DontDestroyOnload.h"
#include "data/ServiceKeys.h"
#include "flow/ChallengeController.h"
#include "flow/GameplayController.h"
#include "level/LoadMapController.h"
#include "ui/UIController.h"
#include "ui/tween/TweenEditor.h"
#include "engine/draw/Text.h"

namespace game {
namespace {

// Seconds for which a panel stays up after paying, so that the payment is seen to land.
constexpr float kWinLinger = 2;
// The gem of offerLoseVideo waits 0.2 seconds and flies for 1.2, so it lands after about 1.4, just
// before the screen changes.
constexpr float kLoseLinger = 1.6f;

/// The scene switches them on again each time the panel opens.
void stopTweens(ObjectRef object) {
  for (const auto tween : object->getAll<TweenEditor>()) tween->setEnabled(false);
}

// The pulse sits on both the button and its first child, so a button passed here needs at least
// one child.
void stopPulse(ObjectRef button) {
  stopTweens(button);
  stopTweens(button->child(0));
}

/// Tells the player when the answer is no.
bool isVideoReady() {
  const bool isReady = AdsController::instance->CheckRewardedAd();
  if (!isReady) UIController::instance->setNotiAds();
  return isReady;
}

bool endPanelsShowInterstitials() {
  return AdsController::instance->getRemoteConfig(KeyRemoteConfig::ads_type2, std::string()) ==
         "ads_type2";
}

std::string bonusCaption(int coins) { return fmt::format("+{}", coins); }

// The product is formed in 64 bits before saturate brings it back to int: 5 times 1,000,000,000
// would overflow an int.
int times(int multiplier, int coins) { return saturate(1LL * multiplier * coins); }

}  // namespace

// True only for the first caller since hideEndPanels lowered the flag. Testing and setting are one
// step, so of several buttons or ad callbacks just one gets to pay or leave.
bool GameplayController::claimEndPanel() { return !std::exchange(isEndPanelClaimed_, true); }

void GameplayController::hideEndPanels() {
  losePanel->setActive(false);
  winPanel->setActive(false);
  isEndPanelClaimed_ = false;
}

Sequence GameplayController::spinWinPanelIEnumerator(ObjectRef arrowRotate, ObjectRef xBonusBar,
                                                     Ref<Text> bonusText, int startCoin) {
  // Has no end of its own; it runs until its sequence is stopped from outside.
  while (true) {
    co_await physicsStep();
    const int multiplier = getAngleBonus(arrowRotate->position().x, xBonusBar);
    bonusText->setText(bonusCaption(times(multiplier, startCoin)));
  }
}

int GameplayController::getAngleBonus(float pos, ObjectRef xBonusBar) const {
  const int zones = std::min<int>(xBonusBar->childCount(), valueBonusSpinWinPanel.size());
  for (int zone = 0; zone < zones; ++zone) {
    // Each child's x acts as the right edge of its zone, so the children must run from left to
    // right. With edges at -1, 0, 1, 2 and 3, a pos of 0.5 falls in zone 2, which pays 5 by
    // default. Past the last edge the multiplier is 1.
    if (xBonusBar->child(zone)->position().x > pos) return valueBonusSpinWinPanel[zone];
  }
  return 1;
}

bool GameplayController::bonusNeedsVideo() const {
  // levelCurrent counts from 0, so a configured 3 makes the bonus free on the first three campaign
  // levels. Challenges need the video regardless.
  return isPlayChallenge || levelCurrent >= AdsController::instance->getRemoteConfig(
                                                KeyRemoteConfig::level_max_free_reward_win, 0);
}

void GameplayController::rewardCoinWinPanel() {
  // Only looks at the flag; the claim waits until pay runs. If no video is ready or it earns
  // nothing, the panel can still be left through collectWinPanel.
  if (isEndPanelClaimed_) return;
  // The arrow has to stand still before it is read, and the bonus is captured by value, so the
  // payout equals the label.
  stopTweens(winParts.arrow);
  const int multiplier = getAngleBonus(winParts.arrow->position().x, winParts.multiplierBar);
  const int bonus = times(multiplier, LoadMapController::instance->coinEnd);
  winParts.bonusLabel->setText(bonusCaption(bonus));

  const Action pay = boundTo(levelScope(), [this, bonus] {
    if (!claimEndPanel()) return;
    stopPulse(winParts.bonusButton);
    payWin({.amount = bonus,
            .startTransform = winParts.bonusLabel->object(),
            .offsetX = {-1, 1},
            .offsetY = {-0.6f, 0.6f},
            .source = "reward_win"});
  });
  if (!bonusNeedsVideo()) return pay();
  if (!isVideoReady()) return;
  stopPulse(winParts.bonusButton);
  AdsController::instance->ShowRewardedAdWithCheck("reward_coin", pay);
}

void GameplayController::collectWinPanel() {
  // Claims before the interstitial, unlike the bonus button, so nothing else on the panel can pay
  // while the ad is up.
  if (!claimEndPanel()) return;
  UIController::instance->setNotRaycastItem(true);
  const Action pay = boundTo(levelScope(), [this] {
    payWin({.amount = LoadMapController::instance->coinEnd,
            .startTransform = winParts.collectButton,
            .offsetX = {-2, 0},
            .offsetY = {-0.3f, 0.3f},
            .source = "collect_win"});
  });
  AdsController& ads = *AdsController::instance;
  // Up to levelCurrent 9, two counted wins are needed before an interstitial; from 10 on, the
  // count no longer matters.
  const bool isPastFirstWins = levelCurrent > 9 || countLvWin > 1;
  if (ads.CheckShowInter("collect_win") && isPastFirstWins && endPanelsShowInterstitials()) {
    ads.ShowIntersitialAdWithCheck("collect_win", pay);
    countLvWin = 0;
  } else {
    pay();
  }
}

void GameplayController::payWin(FlyDef fly) {
  UIController::instance->setNotRaycastItem(true);
  fly.countSeed = 15;
  fly.targetFly = winParts.coinTarget;
  // The slowest coin waits 0.6 seconds and flies for 1.4, the default maximum, which together make
  // the 2 seconds of kWinLinger.
  fly.timeDelayFly = {0.25f, 0.6f};
  coinFlyEffect(std::move(fly));
  if (isPlayChallenge) {
    initStart({.timeDelay = kWinLinger, .isChallengePanelShow = true});
  } else {
    initPlay(kWinLinger);
  }
}

void GameplayController::rewardSkipLosePanel() {
  offerLoseVideo(loseParts.skip, "reward_skip_lose", "reward_skip_lose", [this] {
    // Has to come before initPlay, which plays the saved level: the other way round, the lost
    // level would start again.
    DontDestroyOnload::instance->advanceLevel();
    initPlay(kLoseLinger);
  });
}

void GameplayController::rewardRetryLosePanel() {
  offerLoseVideo(loseParts.retry, "reward_retry", "reward_retry_challenge", [this] {
    initPlayChallenge(kLoseLinger, ChallengeController::instance->levelCurrentChallengeId);
  });
}

// Shared by both lose-panel videos. The source is kept as a bare pointer and read only after the
// video, so it must be a literal or something else that lives that long.
void GameplayController::offerLoseVideo(LosePanelParts::VideoButton from, const char* placement,
                                        const char* source, Action onPaid) {
  if (isEndPanelClaimed_ || !isVideoReady()) return;
  stopPulse(from.button);
  const Action pay = boundTo(levelScope(), [this, from, source, onPaid] {
    // The panel may have been left by another button since the video was asked for, so the claim
    // is made only here, and a late callback pays nothing.
    if (!claimEndPanel()) return;
    UIController::instance->setNotRaycastItem(true);
    diamondFlyEffect({.amount = 1,
                      .startTransform = from.gemIcon,
                      .targetFly = loseParts.gemTarget,
                      .offsetX = {0, 0},
                      .offsetY = {0, 0},
                      .timeRange = {1.2f, 1.2f},
                      .timeDelayFly = {0.2f, 0.2f},
                      .source = source});
    onPaid();
  });
  AdsController::instance->ShowRewardedAdWithCheck(placement, pay);
}

void GameplayController::nothankLosePanel() {
  if (!claimEndPanel()) return;
  const Action leave =
      boundTo(levelScope(), [this] { isPlayChallenge ? initStart() : initPlay(); });
  if (endPanelsShowInterstitials()) {
    AdsController::instance->ShowIntersitialAdWithCheck("close_lose", leave);
  } else {
    leave();
  }
}

void GameplayController::backMenuLosePanel() {
  if (!claimEndPanel()) return;
  // Asks for the interstitial whatever endPanelsShowInterstitials says, unlike nothankLosePanel.
  AdsController::instance->ShowIntersitialAdWithCheck(
      "back_menu_lose", boundTo(levelScope(), [this] { initStart(); }));
}

}  // namespace game
