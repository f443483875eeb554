/*
 * Picks the normal or the lowered interface shortly after the start and shows the objects that
 * belong to it. `checkResolution` has to run first, because `isLowered` relies on the flag it
 * sets.
 */
#include "ui/SetupUIPlatform.h"

#include "ads/AdsController.h"
#include "data/SaveGame.h"
#include "data/ServiceKeys.h"
#include "data/StaticVar.h"
#include "level/LoadMapController.h"
#include "engine/core/Screen.h"

namespace game {
namespace {

constexpr float kMapHeight = -5;
constexpr float kLoweredLayoutMapHeight = -4.25f;

void show(const std::vector<ObjectRef>& objects, bool isShown) {
  for (const ObjectRef object : objects) object->setActive(isShown);
}

}  // namespace

void SetupUIPlatform::whenCreated() {
  if (!instance) instance = this;
}

void SetupUIPlatform::whenStarted() {
  checkResolution();
  after(0.1f, [this] { setupUIConfig(); });
}

void SetupUIPlatform::checkResolution() {
  const Vec2 screen = Screen::size();
  // The height in ninths of the width: 1170 by 2532 gives about 19.5 and passes, while 1080 by
  // 1920 gives 16.
  isPlusFHD =
      StaticVar::GetPlatform() == StaticVar::PlatformType::IOS && screen.y / (screen.x / 9) > 18.4f;
}

bool SetupUIPlatform::isLowered() const {
  return isPlusFHD &&
         AdsController::instance->getRemoteConfig(KeyRemoteConfig::is_down_ui_ios, false);
}

void SetupUIPlatform::setupUIConfig() {
  const bool lowered = isLowered();
  show(uiListTopPos, !lowered);
  show(uiListDownPos, lowered);
  if (lowered) {
    setFHD_Plus();
  } else {
    // The normal layout does not place the map here; that takes a direct call to `setFHD_Plus`,
    // which serves both layouts.
    show(bottomIngameFHD_Plus, false);
  }
}

void SetupUIPlatform::setFHD_Plus() {
  const bool lowered = isLowered();
  LoadMapController::instance->mapPos->setPosition(
      {0, lowered ? kLoweredLayoutMapHeight : kMapHeight, 0});
  // Hides the other layout's buttons first; its own stay as they are until the tutorial is done.
  show(lowered ? buttonIngameFHD : bottomIngameFHD_Plus, false);
  if (SaveGame::instance->checkKey(StaticVar::keySaveGame::IsDoneTutorial)) {
    show(lowered ? bottomIngameFHD_Plus : buttonIngameFHD, true);
  }
}

}  // namespace game
