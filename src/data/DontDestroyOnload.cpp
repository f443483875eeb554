/*
 * Keeps one persistent object that holds the campaign level and fits the resolution to the frame
 * rate. The first instance stays, and later ones destroy themselves. The resolution check is a
 * chain of coroutines that wait, measure and, if the rate is poor, step down and measure again.
 * frameRate_ carries each result to the next decision.
 */
#include "data/DontDestroyOnload.h"

#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/draw/Camera.h"

namespace game {
namespace {

// Frames a second.
constexpr int kTargetRate = 60;
// A rate below 50 starts the lowering, but only one above 55 ends it early.
constexpr float kAcceptableRate = 50;
constexpr float kRecoveredRate = 55;

}  // namespace

void DontDestroyOnload::whenCreated() {
  if (instance) return object().destroy();
  instance = this;
  object().makePersistent();
  Application::setTargetFrameRate(kTargetRate);
  defaultScreen = Screen::size();
}

void DontDestroyOnload::whenStarted() {
  level = SaveGame::instance->getValueNode<int>(StaticVar::keyDataSave::Level);
  if (level < 0) saveLevel(0);
}

void DontDestroyOnload::saveLevel(int index) {
  // The field takes what was stored, so it never keeps a negative index.
  level = SaveGame::instance->setValueNode(StaticVar::keyDataSave::Level, std::max(index, 0), true);
}

void DontDestroyOnload::checkFPSDefault(float delay) { start(adaptResolution(delay)); }

std::vector<float> DontDestroyOnload::getRateScaleResolution() {
  return {1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
}

Sequence DontDestroyOnload::adaptResolution(float delay) {
  isCheckFPS = true;
  co_await nextFrame();
  co_await seconds(delay);
  co_await measureFrameRate();
  if (frameRate_ < kAcceptableRate) {
    co_await lowerResolution();
    if (const auto game = GameplayController::instance) {
      game->cameraInGame->renderingPath = Camera::RenderingPath::VertexLit;
    }
  }
  isCheckFPS = false;
}

Sequence DontDestroyOnload::lowerResolution() {
  const std::vector<float> rates = getRateScaleResolution();
  for (const float rate : rates) {
    // Skips steps above the current one, so a later check never raises the resolution: at 0.8, the
    // steps 1 and 0.9 are passed over.
    if (rate > currentRateScreen) continue;
    co_await seconds(0.1f);
    // Scales the launch size, not the current one, so steps do not compound: 1920 at 0.9 and then
    // 0.8 gives 1728 and then 1536.
    Screen::setResolution(roundToInt(defaultScreen.x * rate), roundToInt(defaultScreen.y * rate));
    co_await seconds(0.3f);
    currentRateScreen = rate;
    co_await measureFrameRate();
    if (frameRate_ > kRecoveredRate) break;
  }
}

Sequence DontDestroyOnload::measureFrameRate() {
  constexpr int kSamples = 6;
  float total = 0;
  for (int sample = 0; sample < kSamples; ++sample) {
    total += Time::realDelta();
    co_await nextFrame();
    co_await nextFrame();
  }
  // Six samples that add up to 0.12 seconds give 50 frames a second.
  frameRate_ = kSamples / total;
}

}  // namespace game
