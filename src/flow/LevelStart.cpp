// From the moment a level is asked for until the hero can be dragged.

#include "ads/AdsController.h"
#include "data/DontDestroyOnload.h"
#include "data/ParameterEvent.h"
#include "data/PrefabsList.h"
#include "data/RealTime.h"
#include "data/SaveGame.h"
#include "data/ServiceKeys.h"
#include "flow/GameplayController.h"
#include "level/CameraFollow.h"
#include "level/JoystickNumberController.h"
#include "level/LoadMapController.h"
#include "level/PlayerCharacterController.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepLevelTracking.h"
#include "ui/SetupUIPlatform.h"
#include "ui/UIController.h"
#include "engine/assets/JsonReader.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

using Goal = StaticKeyEnum::TypeLevelTargetWin;
using StaticVar::keyMusic;

/// A look at the far end of a level and back. Lengths are in world units.
struct Pan {
  float stopShort;  ///< Of the last tower.
  float speedOut;
  float linger;  ///< Seconds.
  float speedBack;
};

constexpr Pan kLevelPan{.stopShort = 1.8f, .speedOut = 2.5f, .linger = 0.4f, .speedBack = 13};
constexpr Pan kBossPan{.stopShort = 1, .speedOut = 2, .linger = 0.6f, .speedBack = 10};
constexpr std::size_t kTowersOnScreen = 2;
constexpr std::size_t kOfferCount = 2;

void moveCameraRig(float x, float time, Ease ease) {
  // The tween is tied to the level's scope, so it does not go on pulling the camera after the
  // level is cancelled.
  Tween::moveTo(CameraFollow::instance->object(), {x, 0, 0},
                {.time = time, .ease = ease, .scope = LoadMapController::instance->levelScope});
}

// Moves the camera out to the last tower, lingers, brings it back to 0 and then calls isDone. It
// needs at least one tower and a map that is already built, since it looks up the last tower among
// the map's children.
Sequence panOver(int towerCount, Pan pan, Action isDone) {
  co_await physicsStep();
  co_await seconds(1);
  const ObjectRef lastTower = LoadMapController::instance->mapTowerTransform->child(towerCount - 1);
  // The rig starts at x = 0, so the target position is also the distance to travel. With the last
  // tower at 11.8, kLevelPan goes 10 units in 4 seconds, lingers 0.4 and returns in about 0.77.
  const float distance = lastTower->position().x - pan.stopShort;
  co_await physicsStep();
  moveCameraRig(distance, distance / pan.speedOut, Ease::OutSine);
  co_await seconds(distance / pan.speedOut + pan.linger);
  moveCameraRig(0, distance / pan.speedBack, Ease::OutQuad);
  co_await seconds(distance / pan.speedBack);
  co_await physicsStep();
  isDone();
}

keyMusic musicOf(Goal goal) {
  if (goal == Goal::KillGiantBoss) return keyMusic::MusicGiantBoss;
  return goal == Goal::SeduceGirl ? keyMusic::MusicSeduceGirl : keyMusic::InGame;
}

// The level gets its own copy because its ids and offers are changed later, which must not reach
// the level held by PrefabsList.
std::shared_ptr<LevelDataScriptable> copyOf(const LevelDataScriptable& level, std::string name) {
  auto copy = std::make_shared<LevelDataScriptable>(level);
  copy->name = std::move(name);
  return copy;
}

// Ids follow the position in the lists, and floors start again at 0 in each tower.
// isHeroOnFirstFloor() relies on this when it compares with floor 0 of tower 0.
void renumber(LevelDataScriptable& level) {
  for (int towerId = 0; TowerData & tower : level.towerDatas) {
    tower.towerId = towerId++;
    for (int floorId = 0; FloorData & floor : tower.floorDatas) floor.floorId = floorId++;
  }
}

/// As the player counts.
int levelNumber(int index) { return saturate(index + 1LL); }

void reportNetwork(LogEventKey event, int levelIndex) {
  const ParameterEvent level("level", std::to_string(levelNumber(levelIndex)));
  AdsController::instance->logEvent(event, {level});
}

bool isHeroOnFirstFloor() {
  const auto hero = JoystickNumberController::instance->playerCharacterController;
  // Without a hero the answer is false, so the hint in announceLevel() is simply not shown.
  return hero &&
         LoadMapController::instance->getFloorByTransform(hero->floorCurrent) == FloorId{0, 0};
}

}  // namespace

void GameplayController::tapPlay(float timeDelaySound) {
  menuPanel->setActive(false);
  initPlay(0, timeDelaySound);
}

void GameplayController::initPlay(float timeDelay, float timeDelaySound) {
  launch({.timeDelay = timeDelay, .timeDelaySound = timeDelaySound});
}

void GameplayController::initPlayChallenge(float timeDelay, int levelChallengeId) {
  launch({.timeDelay = timeDelay, .isChallenge = true, .levelChallengeId = levelChallengeId});
}

// Every way into a level in this file ends here. The old level is left first, then the new
// sequence starts in the level's scope, so leaving again stops it at whatever wait it has reached.
void GameplayController::launch(LevelStart how) {
  leaveLevel();
  start(initPlayIEnumerator(how), levelScope());
}

// Takes `how` by value because the sequence outlives the call that started it. The order of its
// stages matters, as each one uses what the one before has set.
Sequence GameplayController::initPlayIEnumerator(LevelStart how) {
  co_await physicsStep();
  // Without this check the sequence would bring back the buttons that whenStarted() hides during
  // the tutorial.
  if (isTutorialDone()) {
    showButtonGroups(true);
    if (SetupUIPlatform::instance->isPlusFHD) showTallBar(true);
  }
  SetupUIPlatform::instance->setFHD_Plus();
  stopLevelMusic();
  UIController::instance->offMusic(keyMusic::BGMenu);
  co_await seconds(how.timeDelay);

  // Must come before buildLevel(), which picks the level data by isPlayChallenge and levelCurrent.
  beginLevel(how);
  co_await seconds(0.1f);
  co_await buildLevel();
  if (!isPlayChallenge) {
    warnIfOffline();
    // Writes into the copies made by buildLevel(), so it comes after that, and
    // openPreLevelScreen() counts the offers, so it comes before that. Challenges skip it and keep
    // the offers in their own data.
    takeRemoteOffers();
  }
  openPreLevelScreen();
  co_await seconds(0.1f);

  UIController::instance->onMusic(musicOf(levelDataStart->typeLevelTargetWin));
  // A start behind the loading panel passes that panel's delay here, so the end and menu tracks
  // are stopped later than in an ordinary start.
  if (how.timeDelaySound > 0) co_await seconds(how.timeDelaySound);
  stopScreenMusic();
  co_await seconds(1);
  announceLevel();
}

void GameplayController::beginLevel(const LevelStart& how) {
  UIController::instance->setNotRaycastItem(false);
  isPlayChallenge = how.isChallenge;
  levelCurrent = how.isChallenge ? how.levelChallengeId : DontDestroyOnload::instance->level;
  // The camera goes back to the origin, from which panOver() measures its distance.
  CameraFollow::instance->object().setPosition(Vec3(0));
  UIController::instance->whiteFade->setActive(true);
}

Sequence GameplayController::buildLevel() {
  hideEndPanels();
  menuPanel->setActive(false);
  ingamePanel->setActive(false);
  // Skipping advances the campaign level, so the skip buttons are hidden in a challenge.
  for (const ObjectRef button : ingameParts.skipButtons) button->setActive(!isPlayChallenge);
  setProcessLevel();
  cameraInGame->orthographicSize = UIController::instance->defaultCameraSize;

  const Ref<PrefabsList> levels = PrefabsList::instance;
  levelDataStart = copyOf(
      isPlayChallenge ? levels->challengeLevel(levelCurrent) : levels->campaignLevel(levelCurrent),
      "LevelDataStart");
  levelDataCurrent = copyOf(*levelDataStart, "LevelDataCurrent");
  // Both copies are numbered before the map is built from them.
  setupDataTowerId();
  ingameParts.goalLabel->setText(getLevelDescription(levelDataStart->typeLevelTargetWin));

  const Ref<LoadMapController> map = LoadMapController::instance;
  // The map runs the build itself, but within the level's scope. The loop below waits for it to
  // end, so whatever follows buildLevel() can count on the towers being there.
  const SequenceHandle build =
      map->start(map->instantiateMapIEnumerator(levelDataStart, levelDataCurrent), levelScope());
  co_await seconds(0.05f);
  while (build.isRunning()) co_await nextFrame();
}

void GameplayController::setupDataTowerId() {
  renumber(*levelDataStart);
  renumber(*levelDataCurrent);
}

std::string GameplayController::getLevelDescription(Goal typeLevelTargetWin) {
  constexpr const char* kGoalTexts = "Data/TypeTargetWin";
  // The text is loaded and parsed on each call, and the name of the goal's enum value is the key
  // in it.
  return JsonReader::fromText(StaticVar::loadText(kGoalTexts), fmt::format("{}.json", kGoalTexts))
      .get<std::string>(enumName(typeLevelTargetWin));
}

void GameplayController::warnIfOffline() {
  // The setting is a list of level numbers joined by '-', such as "1-5-10", counted from 1. Whole
  // entries are compared: index 4 is looked up as "5", and "1" does not match "10".
  const std::string listed = AdsController::instance->getRemoteConfig(
      KeyRemoteConfig::list_level_check_network, std::string());
  const std::string number = std::to_string(levelNumber(levelCurrent));
  if (RealTime::checkNetwork() || !std::ranges::count(StaticVar::split(listed, '-'), number))
    return;
  // The popup does not hold up the level: the caller goes on to the offers and the music while it
  // is open.
  checkNetworkPopup->setActive(true);
  reportNetwork(LogEventKey::show_disconnect_network, levelCurrent);
}

// Closes the popup and reports the event only when the network is back; otherwise the popup stays
// open.
void GameplayController::reconnectNetwork() {
  if (RealTime::checkNetwork()) {
    checkNetworkPopup->setActive(false);
    reportNetwork(LogEventKey::reconnect_network, levelCurrent);
  } else {
    // Popping in again is how the popup says no.
    const ObjectRef body = checkNetworkPopup->child(0);
    body->setActive(false);
    body->setActive(true);
  }
}

void GameplayController::takeRemoteOffers() {
  std::vector<WeaponsAds> offers = GetWeaponsAdsConfigByLv(levelCurrent);
  // The panel needs exactly two offers, so any other count becomes none. The empty list is still
  // written to both copies and replaces whatever offers the level data had.
  if (offers.size() != kOfferCount) offers.clear();
  levelDataStart->weaponsIdAds = offers;
  levelDataCurrent->weaponsIdAds = offers;
}

// The video panel goes before the weapons. In both cases input is handed over later, by the button
// that closes the panel; with neither, startJoystick() runs at once.
void GameplayController::openPreLevelScreen() {
  if (levelDataStart->isShowPopupAds) {
    showAdsPlayPanel();
  } else if (levelDataStart->weaponsIdAds.size() == kOfferCount) {
    showWeaponsAdsPanel();
  } else {
    startJoystick();
  }
}

void GameplayController::announceLevel() {
  // The player may have been dragging for over a second by now, so the hint is shown only if the
  // hero still stands where the level began.
  if (levelCurrent == 1 && !isPlayChallenge && isHeroOnFirstFloor()) hintLv2_0->setActive(true);
  if (const auto tracking = ZepToolKit::ZepFirebase::LevelTracking()) {
    const SaveGame& save = *SaveGame::instance;
    tracking->LogLevelStart(levelNumber(levelCurrent), ZepToolKit::LevelTrackingMode::Normal,
                            save.getCoin(),
                            save.getValueNode<int>(StaticVar::keyDataSave::Diamond));
  }
}

// A level of up to two towers hands over input immediately. A longer one first shows its far end,
// and dragging stays off until the camera is back, because handOver runs as the last step of the
// pan.
void GameplayController::startJoystick() {
  const Action handOver = [this] {
    setDragInput(true);
    ingamePanel->setActive(true);
  };
  if (levelDataStart->towerDatas.size() <= kTowersOnScreen) return handOver();
  const bool hasBoss = levelDataStart->typeLevelTargetWin == Goal::KillGiantBoss;
  start(hasBoss ? previewKillGiantBoss(handOver) : previewLevel(handOver), levelScope());
}

Sequence GameplayController::previewLevel(Action isDone) {
  return panOver(std::ssize(levelDataCurrent->towerDatas), kLevelPan, std::move(isDone));
}

Sequence GameplayController::previewKillGiantBoss(Action isDone) {
  return panOver(std::ssize(levelDataCurrent->towerDatas), kBossPan, std::move(isDone));
}

}  // namespace game
