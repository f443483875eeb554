/*
 * Shows a percentage bar while the gameplay scene loads in the background, then decides whether an
 * ad comes before the switch. whenStarted() starts loadScene(), which runs the bar on a timer to a
 * random point and then loads the scene with activation held back. Once only activation is left,
 * showAppOpenAds() picks an interstitial, an app-open ad or neither, and hands on an action that
 * ends in activeSceneGameplay(). That call lifts the hold through the shared `async` handle, so a
 * path that did not run it would leave the loading screen up.
 */
#include "flow/LoadingScene.h"

#include "ads/AdsController.h"
#include "ads/Advertisements.h"
#include "data/NumberListController.h"
#include "data/StaticVar.h"
#include "toolkit/ZepCommon.h"
#include "ui/ScreenFit.h"
#include "engine/core/Screen.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Scenes.h"

namespace game {
namespace {

constexpr float kBaseCameraSize = 0.6f;
constexpr float kSecondsPerPercent = 0.05f;
/// The timer phase lasts as long as it would take to count to this, wherever it stops.
constexpr int kTimerPercentLimit = 80;
/// The progress of a load that waits only to be activated.
constexpr float kHeldProgress = 0.9f;
constexpr const char* kAdPlacement = "open";

void showPercent(Ref<Image> bar, Ref<Text> label, int percent) {
  // Callers may pass more than 100, since loadScene() adds up to 60 to a start of its own. Either
  // part of the display may be missing.
  percent = std::min(percent, 100);
  if (bar) bar->fillAmount = percent * 0.01f;
  if (label) label->setText(fmt::format("{}%", percent));
}

}  // namespace

void LoadingScene::whenCreated() {
  if (!instance) instance = this;
}

void LoadingScene::whenStarted() {
  Screen::setKeepAwake(true);
  // The panel's second child must hold the bar first and the label second.
  const ObjectRef progress = loadingPanel->child(1);
  start(loadScene("Gameplay", progress->child(0)->get<Image>(), progress->child(1)->get<Text>()));
  setOrthographicSize(kBaseCameraSize);
  Screen::resized().add(this, [this] { setOrthographicSize(kBaseCameraSize); });
  after(0.05f, [this] { setInGameDebug(); });
}

void LoadingScene::setOrthographicSize(float size) {
  const ScreenFit fit = ScreenFit::forScreen(Screen::width(), Screen::height(), size);
  sizeOrthographic = fit.orthographicSize;
  fit.apply(canvas);
}

void LoadingScene::setInGameDebug() {
  ZepToolKit::ZepCommon::Instance()->Initialize();
  if (_inGameDebugObj)
    _inGameDebugObj->setActive(!ZepToolKit::ZepCommonConst::get().DisableInGameDebug);
}

Sequence LoadingScene::loadScene(std::string nameScene, Ref<Image> imageProcess,
                                 Ref<Text> textProcess) {
  showPercent(imageProcess, textProcess, 0);
  loadingPanel->setActive(true);
  co_await physicsStep();
  co_await physicsStep();

  // The bar runs on a timer first, which gives the ad networks time to fill.
  const int fakeStep = StaticVar::getRandom(20) + 60;
  for (int percent = 0; percent < fakeStep; ++percent) {
    co_await seconds(kSecondsPerPercent);
    showPercent(imageProcess, textProcess, percent);
  }
  // Makes up the rest of the timer phase: stopping at 65 takes 3.25 seconds, and the 15 missing
  // steps add 0.75, which gives 4 seconds for any stopping point.
  co_await seconds(kSecondsPerPercent * (kTimerPercentLimit - fakeStep));
  co_await seconds(0.5f);

  async = Scenes::loadInBackground(nameScene);
  // Set before the first wait of the loop, so the scene cannot take over by itself when it
  // finishes loading.
  async->allowActivation = false;
  while (!async->isDone) {
    // Scales the held progress to 60 points: 0.45 gives 30 and 0.9 gives 60.
    const int loaded = roundToInt(async->progress / kHeldProgress * 60);
    showPercent(imageProcess, textProcess, fakeStep + loaded);
    co_await nextFrame();
    // The loop keeps turning while the scene waits for activation, so the flag makes sure that the
    // ad step runs once.
    if (async->progress >= kHeldProgress && !std::exchange(isCallShowAppOpenAds, true)) {
      Log::info("showAppOpenAds");
      showAppOpenAds();
    }
  }
}

void LoadingScene::showAppOpenAds() {
  AdsController& ads = *AdsController::instance;
  const int chance = ads.getRemoteConfig(KeyRemoteConfig::rate_inter_open, 0);
  // The drawn index 1 stands for the interstitial. A setting of 30 weighs 70 against 30, and the
  // default of 0 gives the interstitial no weight.
  const std::array weights{saturate(100LL - chance), chance};
  const bool prefersInterstitial = NumberListController::instance->getRandomNumber(weights) == 1;
  const Action activate = boundTo(this, [this] { activeSceneGameplay(); });

  // A preferred interstitial that is not available falls through to the app-open ad, and without
  // that the scene is activated directly.
  if (prefersInterstitial && ads.CheckShowInter(kAdPlacement)) {
    Log::info("checkInterOpenAds loading true");
    ads.ShowIntersitialAdWithCheck(kAdPlacement, activate);
  } else if (ads.checkAppOpenAds()) {
    Log::info("checkAppOpenAds loading true");
    ZepToolKit::Advertisements::Instance()->ShowAppOpenWhenLoading(
        kAdPlacement, boundTo(this, [this, activate] { after(0.05f, activate); }));
  } else {
    Log::info("checkAppOpenAds loading false");
    activate();
  }
}

void LoadingScene::activeSceneGameplay() {
  // Does nothing if no load has begun yet.
  if (async) async->allowActivation = true;
}

}  // namespace game
