#pragma once

#include "data/Prelude.h"
#include "data/StaticVar.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

/// Plays every effect and track by name, and keeps the sound, music and vibration settings. Its
/// first child is the sound table: one child for each name, carrying sources of that clip.
class SoundController final : public Component {
 public:
  static inline Ref<SoundController> instance;

  struct Entry {
    std::string name;
    std::vector<Ref<AudioSource>> sources;
  };
  std::vector<Entry> audioSource;

  /// The place of the first entry of that name, or -1.
  int getIndex(std::string_view name) const;

  // Playing. While a setting is off, a request to play silences everything of its kind instead.

  /// Repeated calls overlap. Returns whether it played.
  bool turnOnSound(StaticVar::keySound name);
  void turnOnSound(StaticVar::keySound name, float delay);
  void turnOffSound(StaticVar::keySound name);
  bool checkSound(StaticVar::keySound name) const;

  bool turnOnMusic(StaticVar::keyMusic name);
  void turnOnMusic(StaticVar::keyMusic name, float delay);
  /// Returns whether it was playing.
  bool turnOffMusic(StaticVar::keyMusic name);
  bool checkMusic(StaticVar::keyMusic name) const;

  void Vibrate(std::int64_t milliseconds);

  // Settings

  static bool isOn(StaticVar::keySaveGame setting);
  /// Whether music, or else sound, is on. When it is not, everything of that kind is stopped.
  bool checkTurnOnSoundMusic(bool isMusic);
  bool checkVibration() const;

  void setSound();
  void setMusic();
  void setVibration();
  void loadSettingPanel();

 private:
  void whenCreated() override;
  void whenStarted() override;

  /// Those of the entry's sources whose clip has the entry's name.
  std::vector<Ref<AudioSource>> sourcesOf(std::string_view name) const;
  Ref<AudioSource> firstSourceOf(std::string_view name) const;
  void flip(StaticVar::keySaveGame setting);
};

}  // namespace game
