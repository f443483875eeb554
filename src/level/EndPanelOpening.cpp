// Filling in and opening the win and lose panels. A button that leaves one cancels the level, and
// with it the rest of that panel's sequence.

#include "ads/AdsController.h"
#include "data/ParameterEvent.h"
#include "data/SaveGame.h"
#include "flow/ChallengeController.h"
#include "flow/GameplayController.h"
#include "level/Feedback.h"
#include "level/LoadMapController.h"
#include "toolkit/TrackingNames.h"
#include "ui/UIController.h"
#include "engine/draw/Text.h"

namespace game {
namespace {

using StaticVar::keyDataSave;
using StaticVar::keyMusic;

constexpr int kKeysForChests = 3;

// Challenges are left out, and so are players for whom the rating key is already saved.
bool isRatePromptDue(const GameplayController& game) {
  // The listed levels count from zero, as levelCurrent does: an entry of 4 is the level shown as
  // "LEVEL 5".
  return !game.isPlayChallenge && std::ranges::count(StaticVar::levelShowRate, game.levelCurrent) &&
         !SaveGame::instance->checkKey(StaticVar::keySaveGame::IsRateGame);
}

void promptForRating() {
  using namespace ZepToolKit;
  UIController::instance->ratePanel->setActive(true);
  const ParameterEvent position(std::string(enumName(ParamEventTracking::rate_position)),
                                "win_level");
  AdsController::instance->logEvent(enumName(EventNameTracking::rate_show), {position});
}

// The collect button starts hidden, and winIEnumerator brings it back last, if at all.
void fillWinPanel(const GameplayController& game, int coins) {
  const WinPanelParts& parts = game.winParts;
  parts.collectLabel->setText(fmt::format("Collect {}", coins));
  parts.bonusLabel->setText(fmt::format("+{}", coins));
  parts.collectButton->setActive(false);
  parts.bonusVideoMark->setActive(game.bonusNeedsVideo());
}

// The arrow runs as its own sequence beside the panel's, and its handle is kept on the game so
// that it can be reached from there.
void startBonusArrow(GameplayController& game, int coins) {
  const WinPanelParts& parts = game.winParts;
  game.spinWinPanelCoroutine = game.start(
      game.spinWinPanelIEnumerator(parts.arrow, parts.multiplierBar, parts.bonusLabel, coins));
}

int savedKeys() { return SaveGame::instance->getValueNode<int>(keyDataSave::KeyBox); }

/// Whether there are now enough to open the chests.
bool saveKey() {
  // The cap comes before the addition, so the count cannot pass three: 0 becomes 1, 2 becomes 3,
  // and a saved 3 stays 3.
  const int keys = std::min(savedKeys(), kKeysForChests - 1) + 1;
  SaveGame::instance->setValueNode(keyDataSave::KeyBox, keys, true);
  UIController::instance->setKeyBox();
  Log::debug("Key box:  {}", keys);
  return keys == kKeysForChests;
}

void fillLosePanel(const GameplayController& game) {
  const LosePanelParts& parts = game.loseParts;
  // Both ids count from zero and are shown one higher.
  parts.title->setText(game.isPlayChallenge
                           ? fmt::format("CHALLENGE LEVEL {}",
                                         ChallengeController::instance->levelCurrentChallengeId + 1)
                           : fmt::format("LEVEL {}", game.levelCurrent + 1LL));
  // Exactly one of the two is offered: skip in the normal game, retry in a challenge.
  parts.skip.button->setActive(!game.isPlayChallenge);
  parts.retry.button->setActive(game.isPlayChallenge);
  parts.noThanksButton->setActive(false);
}

}  // namespace

Sequence LoadMapController::winIEnumerator() {
  const Ref<GameplayController> game = GameplayController::instance;
  // A second win while the panel is open must not fill it or save a key again.
  if (game->winPanel->isActive()) co_return;
  fillWinPanel(*game, coinEnd);
  game->ingamePanel->setActive(false);
  co_await physicsStep();
  completeTextGameObject->setActive(false);
  game->winPanel->setActive(true);
  setNativeAdsIngame();
  co_await physicsStep();

  // The player must not get away before the rate prompt, nor before his key is saved.
  const bool asksForRating = isRatePromptDue(*game);
  game->winParts.bonusButton->setActive(!asksForRating);
  startBonusArrow(*game, coinEnd);
  feedback::play(feedback::Sound::Win);
  // Taps are let through at the earliest safe moment: here with nothing pending, after the save if
  // only a key is, and near the end if a rating is due.
  if (!asksForRating && !isGetKeyBox) feedback::blockTaps(false);
  co_await seconds(1);

  Log::debug("Key box:  {}  {}", savedKeys(), isGetKeyBox ? "True" : "False");
  bool opensChests = false;
  // Clearing the flag as it is read keeps one key from being saved twice.
  if (std::exchange(isGetKeyBox, false)) {
    opensChests = saveKey();
    if (!asksForRating) feedback::blockTaps(false);
    if (opensChests) game->setKeyBoxPanel();
    // Opening the chests gets a second more than merely showing the new key.
    co_await seconds(opensChests ? 1.25f : 0.25f);
  }
  // The panel may have closed during the waits, and its music must not start then.
  if (game->winPanel->isActive()) UIController::instance->onMusic(keyMusic::EndGameBG);
  co_await seconds(1);
  // The chests take precedence, so the rating prompt is dropped when both fall on the same win.
  if (asksForRating && !opensChests) promptForRating();
  co_await physicsStep();

  // Otherwise it is down already, or was raised again by a button that will see to it.
  if (asksForRating) feedback::blockTaps(false);
  game->winParts.bonusButton->setActive(true);
  clearMap();
  co_await seconds(1);
  // With no video needed the bonus button alone is enough, and the collect button stays hidden.
  if (game->winPanel->isActive() && game->bonusNeedsVideo()) {
    game->winParts.collectButton->setActive(true);
  }
}

Sequence LoadMapController::loseIEnumerator() {
  const Ref<GameplayController> game = GameplayController::instance;
  if (game->losePanel->isActive()) co_return;
  fillLosePanel(*game);
  game->ingamePanel->setActive(false);
  failedTextGameObject->setActive(false);
  game->losePanel->setActive(true);
  feedback::play(feedback::Sound::Lose);
  // Lifts the block that killHero set, now that the panel is there to be tapped.
  feedback::blockTaps(false);
  setNativeAdsIngame();
  co_await physicsStep();
  clearMap();
  co_await seconds(3);
  if (game->losePanel->isActive()) UIController::instance->onMusic(keyMusic::LoseBG);
  co_await seconds(0.5f);
  // The way out appears about 3.5 seconds after the map is cleared, if the panel is still open.
  if (game->losePanel->isActive()) game->loseParts.noThanksButton->setActive(true);
}

}  // namespace game
