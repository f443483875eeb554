/*
 * Implements the `UIController`, which fits cameras and canvases to the screen, shows balances and
 * notices, and runs delayed actions. The balance setters read the saved game when called, so a
 * caller changes the saved value first and then calls the setter. Screen fitting starts with
 * `setOrthographicSize`, whose size is kept for later resizes. Delayed work goes through
 * `delayInvoke`, which ties it to a `Lifetime`.
 */
#include "data/RealTime.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "ui/ScreenFit.h"
#include "ui/SoundController.h"
#include "ui/UIController.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Screen.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

#include <cmath>

namespace game {
namespace {

constexpr float kButtonBlockSeconds = 0.2f;
constexpr int kCounterText = 0;
constexpr int kKeySlotIcon = 0;

void showBalance(const std::vector<ObjectRef>& counters, int balance) {
  for (const ObjectRef counter : counters) {
    if (counter) counter->child(kCounterText)->get<Text>()->setText(std::to_string(balance));
  }
}

/// Restarts whatever the notice plays when it appears.
void showAfresh(Object& notice) {
  notice.setActive(false);
  notice.setActive(true);
}

// The action is taken by value because the coroutine goes on after the call that started it has
// returned.
Sequence callLater(Action action, float delay) {
  co_await seconds(delay);
  action();
}

}  // namespace

void UIController::whenCreated() {
  // The first controller stays the instance; a later one destroys its own object.
  if (instance) {
    object().destroy();
  } else {
    instance = this;
  }
  if (loadingScenePanel) loadingScenePanel->setActive(true);
  Screen::resized().add(this, [this] { refitScreen(); });
}

void UIController::whenStarted() {
  if (SoundController::instance) SoundController::instance->loadSettingPanel();
  setCoin();
  setDiamond();
  setKeyBox();
}

void UIController::update() {
  if (!hasDebugKeys) return;
  if (Input::keyPressed('D')) {
    SaveGame::instance->reset();
  } else if (Input::keyPressed('R')) {
    reset(Scenes::activeName());
  }
}

// Until this has been called there is no size to fit, and `refitScreen` does nothing.
void UIController::setOrthographicSize(float size) {
  fitSize_ = size;
  fitScreen();
}

// Needs `fitSize_` to be set, which both callers see to before they come here.
void UIController::fitScreen() {
  const ScreenFit fit = ScreenFit::forScreen(Screen::width(), Screen::height(), *fitSize_);
  fit.apply(canvas);
  for (const Ref<Camera> camera : cameras) camera->orthographicSize = fit.orthographicSize;
  rateScreenToCamera = fit.orthographicSize / glm::length(Screen::size());
  // The unzoomed size, against which `refitScreen` measures a level's zoom.
  defaultCameraSize = fit.orthographicSize;
}

/// A camera that a level has zoomed stays zoomed by as much.
void UIController::refitScreen() {
  const Ref<Camera> camera = Camera::main();
  if (!fitSize_ || !camera) return;
  // Read before `fitScreen`, which overwrites both sizes. A camera at 10 with a default of 20 has
  // a zoom of 0.5, so if the new fit is 24 it ends at 12.
  const float zoom = camera->orthographicSize / defaultCameraSize;
  fitScreen();
  camera->orthographicSize *= zoom;
}

// Turns a horizontal angle into the vertical one that shows the same width at this aspect. For 90
// degrees and an aspect of 0.5, the half width is 1, the half height 2 and the result about 127
// degrees.
void UIController::setupCamPer(float horizontalFieldOfView) {
  if (!GameplayController::instance) return;
  const float aspect = Screen::size().x / Screen::size().y;
  const float halfWidth = std::tan(glm::radians(horizontalFieldOfView) / 2);
  GameplayController::instance->cameraInGame->fieldOfView =
      glm::degrees(2 * std::atan(halfWidth / aspect));
}

void UIController::setCoin() { showBalance(coinPos, SaveGame::instance->getCoin()); }

void UIController::setDiamond() {
  showBalance(diamondPos, SaveGame::instance->getValueNode<int>(StaticVar::keyDataSave::Diamond));
}

void UIController::setKeyBox() {
  const int keys = SaveGame::instance->getValueNode<int>(StaticVar::keyDataSave::KeyBox);
  for (const ObjectRef group : keyBoxPos) {
    // Slots fill from the first: 2 keys in a group of 3 light slots 0 and 1. The test of `group`
    // skips an empty reference.
    for (int slot = 0; group && slot < group->childCount(); ++slot) {
      group->child(slot)->child(kKeySlotIcon)->setActive(slot < keys);
    }
  }
}

void UIController::setNoticationText(std::string text, std::optional<float> time) {
  noticationText->setText(std::move(text));
  noticationTextPanel->setActive(true);
  // Without a time the panel stays up until something else hides it.
  if (time) delaySetActive(noticationTextPanel, *time, false);
}

void UIController::setNoInternetNoti() { showAfresh(*noInternetNoticationObject); }

void UIController::setAdsNotReadyNoti() { showAfresh(*adsNotReadyNoticationObject); }

void UIController::setNotiAds() {
  if (RealTime::checkNetwork()) {
    setAdsNotReadyNoti();
  } else {
    setNoInternetNoti();
  }
}

void UIController::setNotRaycastItem(bool isActive) { notRaycastItem->setActive(isActive); }

void UIController::setNotRaycast() {
  // A call while the blocker is up neither prolongs the block nor starts a second timer.
  if (notRaycast->isActive()) return;
  notRaycast->setActive(true);
  delaySetActive(notRaycast, kButtonBlockSeconds, false);
}

void UIController::delayInvoke(Action action, float timeDelay, Lifetime scope) {
  start(callLater(std::move(action), timeDelay), scope);
}

void UIController::delaySetActive(ObjectRef target, float time, bool isActive, Lifetime scope) {
  const auto apply = [target, isActive] {
    // The target may have been destroyed during the wait, so it is tested when the delay ends.
    if (target) target->setActive(isActive);
  };
  delayInvoke(apply, time, scope);
}

Sequence UIController::delayCountNumber(CountNumberDef def) {
  // Widened before subtracting, since the distance between two ints may not fit in an int.
  const long long span = static_cast<long long>(def.finish) - def.start;
  for (int i = 0; i < def.count; ++i) {
    // The division drops the remainder: from 0 to 100 in 3 steps shows 0, 33 and 66, and the line
    // after the loop sets the exact 100. A count of 0 skips the loop, and the division with it.
    def.text->setText(std::to_string(def.start + i * (span / def.count)));
    if (def.onStep) def.onStep();
    co_await seconds(def.timeDelay);
  }
  def.text->setText(std::to_string(def.finish));
  if (def.onFinish) def.onFinish();
}

void UIController::pause(bool isPaused) { Time::setScale(isPaused ? 0 : 1); }

void UIController::setScroll0f(ScrollBar& bar) { bar.value = 0; }
void UIController::setScroll0_25f(ScrollBar& bar) { bar.value = 0.25f; }
void UIController::setScroll0_5f(ScrollBar& bar) { bar.value = 0.5f; }
void UIController::setScroll0_75f(ScrollBar& bar) { bar.value = 0.75f; }
void UIController::setScroll1f(ScrollBar& bar) { bar.value = 1; }

// Only the alpha changes, so the text turns invisible but keeps its colour.
void UIController::setColorText(Text& text) { text.color.a = 0; }

void UIController::setNoticationGold(Text& text, int gold) {
  text.setText(fmt::format("+ {}", gold));
}

// Logs the world and local x of each entry and moves nothing.
void UIController::scroll_3MenuCenter(const Object& menu) {
  for (const ObjectRef entry : menu.children()) {
    Log::info("{}   {}", entry->position().x, entry->localPosition().x);
  }
}

}  // namespace game
