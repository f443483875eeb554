/*
 * Leaves the running scene and opens pages outside the game. With a cover panel at hand, a scene
 * change runs as a sequence that shows a percentage and a bar until the load is done; without one,
 * the load simply starts in the background. Both ways lift the pause before loading. Links to the
 * store, the terms and the policy all go through one method, which trims them and hands them to
 * the device.
 */
#include "ads/AdsController.h"
#include "data/ParameterEvent.h"
#include "data/SaveGame.h"
#include "toolkit/ZepCommonConst.h"
#include "ui/UIController.h"
#include "platform/Device.h"
#include "engine/core/Services.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace game {
namespace {

// The loading cover holds a gauge, and the gauge its bar and its percentage.
constexpr int kCoverGauge = 1;
constexpr int kGaugeBar = 0;
constexpr int kGaugeText = 1;

/// A background load stops here until its scene is activated.
constexpr float kBuiltProgress = 0.9f;

// Either display part may be missing. A percent of 45 gives the text "45%" and a bar filled to
// 0.45.
void showProgress(Ref<Text> text, Ref<Image> bar, int percent) {
  if (text) text->setText(fmt::format("{}%", percent));
  if (bar) bar->fillAmount = static_cast<float>(percent) / 100;
}

std::string storeLink() {
  if (StaticVar::GetPlatform() != StaticVar::PlatformType::IOS) {
    return "https://play.google.com/store/apps/details?id=" +
           service<platform::Device>().applicationId();
  }
  const std::string& package = ZepToolKit::ZepCommonConst::get().PackageNameIOS;
  const bool hasPrefix = package.find("id") != std::string::npos;
  return fmt::format("itms-apps://apps.apple.com/app/{}{}", hasPrefix ? "" : "id", package);
}

}  // namespace

void UIController::reset(int sceneIndex) {
  // Any other index is ignored, and the current scene goes on.
  if (sceneIndex != 0 && sceneIndex != 1) return;
  const std::string name = sceneIndex == 0 ? "LoadingScene" : "Gameplay";
  if (!loadingScenePanel) return reset(name);

  const ObjectRef gauge = loadingScenePanel->child(kCoverGauge);
  start(loadScene(name, loadingScenePanel, gauge->child(kGaugeText)->get<Text>(),
                  gauge->child(kGaugeBar)->get<Image>()));
}

void UIController::reset(std::string_view nameScene) {
  pause(false);  // A scene that began paused would never get through its start-up.
  Scenes::loadInBackground(nameScene);
}

// The name is taken by value because the sequence outlives the call that starts it, and with it
// the caller's string.
Sequence UIController::loadScene(std::string sceneName, ObjectRef loadingPanel,
                                 Ref<Text> textProcess, Ref<Image> imageProcess) {
  pause(false);
  showProgress(textProcess, imageProcess, 0);
  if (loadingPanel) loadingPanel->setActive(true);
  // This wait runs in game time, so it would never end if the pause were not lifted above.
  co_await seconds(0.5f);

  const auto load = Scenes::loadInBackground(sceneName);
  while (!load->isDone) {
    // Progress is scaled so that a built scene reads as full: 0.45 shows 50% and 0.9 shows 100%.
    // Activation can carry progress on to 1, which would give 111, hence the cap below.
    const int percent = roundToInt(load->progress / kBuiltProgress * 100);
    showProgress(textProcess, imageProcess, std::min(percent, 100));
    co_await nextFrame();
  }
}

void UIController::showRateGame() {
  SaveGame::instance->setKey(0, StaticVar::keySaveGame::IsRateGame);
  ratePanel->setActive(false);
  // No star count reaches this method, so the event reports a fixed 5.
  AdsController::instance->logEvent("rate_submit", {{"rate_star", 5}});
  rateGame();
}

void UIController::notRate() { AdsController::instance->logEvent("rate_notnow"); }

void UIController::rateGame() { openUrl(storeLink()); }

void UIController::openUrl(std::string_view url) {
  service<platform::Device>().openLink(std::string(StaticVar::trim(url)));
}

void UIController::openTerm() { openUrl(ZepToolKit::ZepCommonConst::get().TermOfService); }

void UIController::openPolicy() { openUrl(ZepToolKit::ZepCommonConst::get().PolicyLink); }

}  // namespace game
