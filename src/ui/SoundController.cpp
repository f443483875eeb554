/*
 * Plays effects and tracks from a table of audio sources built once at creation, and switches the
 * sound, music and vibration settings. A request turns its enum value into a name, finds the entry
 * of that name and uses the sources whose clip is called the same. Before anything plays, the
 * setting is checked, and that check also stops whatever of the kind is still playing when the
 * setting is off. A change of setting is saved first, then answered with a buzz and shown in the
 * settings panel.
 */
#include "ui/SoundController.h"

#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "ui/UIController.h"
#include "ui/Vibration.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using StaticVar::keyMusic;
using StaticVar::keySaveGame;
using StaticVar::keySound;

constexpr int kSoundTable = 0;
constexpr int kToggleBuzzMilliseconds = 40;

// Ties a setting to its row in the panel. Reordering the window's children means changing these
// indices too.
struct SettingRow {
  keySaveGame setting;
  int index;  // in the settings panel's window
};
constexpr std::array<SettingRow, 3> kSettingRows{
    {{keySaveGame::Sound, 2}, {keySaveGame::Music, 3}, {keySaveGame::Vibration, 4}}};
constexpr int kSettingsWindow = 0;
constexpr int kRowOffMark = 1;
constexpr int kRowOnMark = 2;

bool isMenuShown() {
  return GameplayController::instance && GameplayController::instance->menuPanel->isActive();
}

}  // namespace

void SoundController::whenCreated() {
  if (instance) {
    object().destroy();
  } else {
    instance = this;
  }
  // The names are read only here, so a child added or renamed later is not found by the lookups.
  for (const ObjectRef entry : object().child(kSoundTable)->children()) {
    audioSource.push_back({entry->name, entry->getAll<AudioSource>()});
  }
}

void SoundController::whenStarted() { loadSettingPanel(); }

int SoundController::getIndex(std::string_view name) const {
  // The first match wins, so a second entry of the same name would never be reached.
  const auto entry = std::ranges::find(audioSource, name, &Entry::name);
  return entry == audioSource.end() ? -1 : static_cast<int>(entry - audioSource.begin());
}

std::vector<Ref<AudioSource>> SoundController::sourcesOf(std::string_view name) const {
  const int index = getIndex(name);
  if (index < 0) return {};
  // This is a copy, so the filter below leaves the table as it is.
  std::vector<Ref<AudioSource>> sources = audioSource[index].sources;
  std::erase_if(sources, [name](Ref<AudioSource> source) { return source->clip != name; });
  return sources;
}

Ref<AudioSource> SoundController::firstSourceOf(std::string_view name) const {
  const std::vector<Ref<AudioSource>> sources = sourcesOf(name);
  return sources.empty() ? nullptr : sources.front();
}

bool SoundController::turnOnSound(keySound name) {
  // The enum value's name must equal both the child's name and the clip's name, or no source is
  // found and the call returns false.
  const Ref<AudioSource> source = firstSourceOf(enumName(name));
  // The setting is checked before the source, so that the silencing happens even when this name
  // has no source.
  if (!checkTurnOnSoundMusic(false) || !source) return false;
  source->playOneShot();
  return true;
}

void SoundController::turnOnSound(keySound name, float delay) {
  // The setting is checked when the delay ends, not when the call is made, so a change in between
  // counts.
  after(delay, [this, name] { turnOnSound(name); });
}

void SoundController::turnOffSound(keySound name) {
  for (const Ref<AudioSource> source : sourcesOf(enumName(name))) {
    if (source->isPlaying()) source->stop();
  }
}

bool SoundController::checkSound(keySound name) const {
  const Ref<AudioSource> source = firstSourceOf(enumName(name));
  return source && source->isPlaying();
}

bool SoundController::turnOnMusic(keyMusic name) {
  const Ref<AudioSource> source = firstSourceOf(enumName(name));
  if (!checkTurnOnSoundMusic(true) || !source) return false;
  source->play();
  return true;
}

void SoundController::turnOnMusic(keyMusic name, float delay) {
  after(delay, [this, name] { turnOnMusic(name); });
}

bool SoundController::turnOffMusic(keyMusic name) {
  // Only the first source found playing is stopped, unlike for effects, where all sources of the
  // name are.
  for (const Ref<AudioSource> source : sourcesOf(enumName(name))) {
    if (!source->isPlaying()) continue;
    source->stop();
    return true;
  }
  return false;
}

bool SoundController::checkMusic(keyMusic name) const {
  const Ref<AudioSource> source = firstSourceOf(enumName(name));
  return source && source->isPlaying();
}

void SoundController::Vibrate(std::int64_t milliseconds) {
  if (checkVibration()) Vibration::Vibrate(milliseconds);
}

bool SoundController::isOn(keySaveGame setting) {
  // The setting is stored the other way round: 0 means on and any other number means off.
  return SaveGame::instance->getKey<int>(setting) == 0;
}

// This is more than a query: with the setting off it goes through every track or every effect and
// stops it. Callers that only want the state should use isOn.
bool SoundController::checkTurnOnSoundMusic(bool isMusic) {
  if (isOn(isMusic ? keySaveGame::Music : keySaveGame::Sound)) return true;
  if (isMusic) {
    for (const keyMusic track : enumValues<keyMusic>()) turnOffMusic(track);
  } else {
    for (const keySound effect : enumValues<keySound>()) turnOffSound(effect);
  }
  return false;
}

bool SoundController::checkVibration() const { return isOn(keySaveGame::Vibration); }

void SoundController::setSound() { flip(keySaveGame::Sound); }

void SoundController::setMusic() {
  flip(keySaveGame::Music);
  // Switching music off stops the tracks through this check. Switching it on starts the menu track
  // only while the menu is shown; elsewhere no track is started here.
  if (checkTurnOnSoundMusic(true) && isMenuShown()) turnOnMusic(keyMusic::BGMenu);
}

void SoundController::setVibration() { flip(keySaveGame::Vibration); }

/// The buzz comes after the write, so switching vibration on is felt and switching it off is not.
void SoundController::flip(keySaveGame setting) {
  // An active setting, stored as 0, becomes 1, and an inactive one becomes 0.
  SaveGame::instance->setKey(isOn(setting) ? 1 : 0, setting);
  Vibrate(kToggleBuzzMilliseconds);
  // The panel reads the saved values, so it has to be refreshed after the write.
  loadSettingPanel();
}

void SoundController::loadSettingPanel() {
  // Both the controller and its panel are optional here, and without them the settings still work.
  if (!UIController::instance || !UIController::instance->settingPanel) return;
  const ObjectRef window = UIController::instance->settingPanel->child(kSettingsWindow);
  for (const auto& [setting, index] : kSettingRows) {
    // The two marks get opposite states, so exactly one of them is active in each row.
    window->childAt({index, kRowOffMark})->setActive(!isOn(setting));
    window->childAt({index, kRowOnMark})->setActive(isOn(setting));
  }
}

}  // namespace game
