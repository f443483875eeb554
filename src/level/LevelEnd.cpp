// From the deciding moment to the interstitial that comes before the win or the lose panel.

#include "ads/AdsController.h"
#include "data/DontDestroyOnload.h"
#include "data/PrefabsList.h"
#include "data/SaveGame.h"
#include "flow/ChallengeController.h"
#include "flow/GameplayController.h"
#include "level/EnemyCharacterScript.h"
#include "level/Feedback.h"
#include "level/JoystickNumberController.h"
#include "level/PlayerCharacterController.h"
#include "level/Rules.h"
#include "toolkit/LevelTrackingController.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepLevelTracking.h"
#include "ui/UIController.h"

namespace game {
namespace {

using ZepToolKit::LevelTrackingResult;

constexpr int kCampaignCoins = 100;
constexpr float kCaptionTime = 1.2f;

/// Pays a challenge's gems, and gives the coins that the win panel will offer.
int grantReward() {
  // A campaign level pays no gems. In a challenge the gems are booked right here, while the coins
  // are only returned, for win() to keep in coinEnd.
  if (!GameplayController::instance->isPlayChallenge) return kCampaignCoins;
  const int id = ChallengeController::instance->levelCurrentChallengeId;
  const ChallengeData& reward = PrefabsList::instance->challengeLevel(id).challengeData;
  SaveGame::instance->setValueNode(StaticVar::keyDataSave::Diamond, reward.gemReward, false);
  UIController::instance->setDiamond();
  return reward.coinReward;
}

void celebrate(PlayerCharacterController& hero) {
  const auto cheer = StaticKeyEnum::animationKeyPlayerChracter::Win;
  hero.setAnim({.nameAnimation = hero.randomVariant(enumName(cheer))});
  hero.hideNumber();
}

void letEnemiesGloat() {
  for (const FloorPosData& slot : rules::entriesInLevel(rules::ObjectType::EnemyCharacter)) {
    const auto enemy = rules::scriptOf<EnemyCharacterScript>(slot);
    if (!enemy) continue;
    enemy->setAnim({.nameAnimation = enemy->state(StaticKeyEnum::animationKeyEnemyChracter::Win),
                    .loop = true});
  }
}

void stopLevelMusic() {
  using enum StaticVar::keyMusicEnum::keyMusic;
  // Switches off all three tracks without asking which one is playing.
  for (const auto track : {InGame, MusicGiantBoss, MusicSeduceGirl}) {
    UIController::instance->offMusic(track);
  }
}

void closeRecord(LevelTrackingResult result) {
  const auto tracking = ZepToolKit::ZepFirebase::LevelTracking();
  // Without an open play record there is nothing to close, and the level's counts are not
  // reported.
  if (!tracking || !tracking->eventLevelPlay) return;
  const LevelTrackingData& counted = *LevelTrackingController::instance->levelTrackingDataCurrent;
  // 1LL widens the sum to 64 bits before it is clamped. A total of 2,147,483,000 plus 1,000 would
  // overflow an int; this way it stops at 2,147,483,647.
  const auto add = [](int& total, int amount) { total = saturate(1LL * total + amount); };
  // These add to what the record already holds, so a second run for the same level would count its
  // resources twice.
  add(tracking->resourceIn(), counted.resource_in);
  add(tracking->resourceOut(), counted.resource_out);
  add(tracking->resourceInType2(), counted.resource_in_type_2);
  add(tracking->resourceOutType2(), counted.resource_out_type_2);
  tracking->LogLevelEnd(result);
}

Sequence report(LevelTrackingResult result) {
  co_await physicsStep();
  closeRecord(result);
  co_await seconds(0.1f);
}

}  // namespace

void LoadMapController::startWin(bool isSetWinAnim, float timeDelay) {
  // Returns at once. The sequence belongs to levelScope, so it survives the clearing of the board
  // but ends with cancelLevel().
  start(win(isSetWinAnim, timeDelay), levelScope);
}

void LoadMapController::startLose() { start(lose(), levelScope); }

Sequence LoadMapController::win(bool isSetWinAnim, float timeDelay) {
  // Tests and sets the flag in one step, ahead of the first wait, so a second call in the same
  // frame ends here and nothing is paid twice.
  if (std::exchange(isCallWin, true)) co_return;
  co_await physicsStep();
  feedback::count(feedback::Mission::WinLevel);
  JoystickNumberController::instance->disableJoystick();
  ++GameplayController::instance->countLvWin;
  feedback::blockTaps(true);
  co_await physicsStep();
  // Has to be set before the panel opens, as its buttons pay this amount.
  coinEnd = grantReward();
  if (isSetWinAnim) {
    celebrate(*rules::hero());
    // Comes on top of timeDelay: after a rescue, which passes 2, the caption appears about 4
    // seconds after the cheer starts, and after a treasure, which passes 1, about 3.
    co_await seconds(2);
  }
  co_await seconds(timeDelay);
  completeTextGameObject->setActive(true);
  co_await seconds(kCaptionTime);
  stopLevelMusic();
  // Done before the report, the ad and the panel, so leaving during any of them keeps the
  // progress. A challenge leaves the campaign level where it is.
  if (!GameplayController::instance->isPlayChallenge) DontDestroyOnload::instance->advanceLevel();
  co_await report(LevelTrackingResult::win);
  showAdThen("win", &LoadMapController::winIEnumerator);
}

Sequence LoadMapController::lose() {
  if (std::exchange(isCallLose, true)) co_return;
  // Comes before the first wait, so that the hero can't be picked up or dropped while the defeat
  // plays.
  JoystickNumberController::instance->disableJoystick();
  co_await physicsStep();
  letEnemiesGloat();
  co_await seconds(1);
  failedTextGameObject->setActive(true);
  co_await seconds(kCaptionTime);
  stopLevelMusic();
  co_await report(LevelTrackingResult::lose);
  showAdThen("lose", &LoadMapController::loseIEnumerator);
}

// The scope is used twice: it drops the ad's callback if the level has been left by then, and it
// owns the panel's sequence once that starts.
void LoadMapController::showAdThen(const char* placement, Sequence (LoadMapController::*panel)()) {
  AdsController::instance->ShowIntersitialAdWithCheck(
      placement, boundTo(levelScope, [this, panel] { start((this->*panel)(), levelScope); }));
}

}  // namespace game
