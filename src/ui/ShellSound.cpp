/*
 * Passes the screens' requests for sound, music and vibration on to the sound controller, and
 * copes with its absence. Effects are passed on at any time, but music requests are dropped while
 * game time is all but stopped. The three settings share one helper, which flips a setting and
 * then logs its new value.
 */
#include "ads/AdsController.h"
#include "data/ParameterEvent.h"
#include "ui/SoundController.h"
#include "ui/UIController.h"
#include "ui/Vibration.h"

#include <exception>

namespace game {
namespace {

constexpr int kButtonBuzzMilliseconds = 35;

// A time scale of 0.01 or less counts as paused, so a dropped request is not repeated when the
// game resumes.
bool takesMusicRequests() { return SoundController::instance && Time::scale() > 0.01f; }

void toggle(void (SoundController::*flip)(), StaticVar::keySaveGame setting,
            const std::string& event) {
  // With no controller nothing is flipped, so nothing is logged either.
  if (!SoundController::instance) return;
  std::invoke(flip, *SoundController::instance);
  // This is read after the flip, so the event reports the state the player has just chosen.
  const std::string value = SoundController::isOn(setting) ? "True" : "False";
  AdsController::instance->logEvent(event, {{"value", value}});
}

}  // namespace

void UIController::onSound(StaticVar::keySound sound) {
  if (SoundController::instance) SoundController::instance->turnOnSound(sound);
}

void UIController::onMusic(StaticVar::keyMusic music) {
  if (takesMusicRequests()) SoundController::instance->turnOnMusic(music);
}

void UIController::offMusic(StaticVar::keyMusic music) {
  if (takesMusicRequests()) SoundController::instance->turnOffMusic(music);
}

void UIController::onVibrate(int milliseconds) {
  try {
    if (SoundController::instance) {
      SoundController::instance->Vibrate(milliseconds);
    } else {
      // Without the controller the vibration setting is not consulted, and the device buzzes
      // directly.
      Vibration::Vibrate(milliseconds);
    }
  } catch (const std::exception& error) {
    // A fight must go on whatever the state of the vibrator.
    Log::debug("no vibration: {}", error.what());
  }
}

void UIController::vibrate() { onVibrate(kButtonBuzzMilliseconds); }

void UIController::buttonMusic() {
  vibrate();
  onSound(StaticVar::keySound::Button);
  // The blocker comes down in game time, so in a paused game it would stay up for good.
  if (Time::scale() > 0) setNotRaycast();
}

void UIController::setSound() {
  toggle(&SoundController::setSound, StaticVar::keySaveGame::Sound, "setting_sound");
}

void UIController::setMusic() {
  toggle(&SoundController::setMusic, StaticVar::keySaveGame::Music, "setting_music");
}

void UIController::setVibration() {
  toggle(&SoundController::setVibration, StaticVar::keySaveGame::Vibration, "setting_vibrate");
}

}  // namespace game
