#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

/// Plays the clip `audio/<clip>.ogg`. It falls silent when it is disabled. Without an output it
/// makes no sound, but still knows whether it is playing. The fields are read as playing starts,
/// which throws AssetError if the clip is missing or malformed.
class AudioSource final : public Component {
 public:
  std::string clip;  // empty for none
  float volume = 1;
  bool loop = false;
  bool streamed = false;  // for music: decoded as it plays; only the latest is heard

  /// From the start, in place of what play() began before.
  void play();
  /// Once, over whatever this source is playing.
  void playOneShot();
  void stop();
  bool isPlaying() const;

 private:
  void whenDisabled() override { stop(); }
  bool canPlay() const { return isLive() && !clip.empty(); }
};

struct Audio {
  /// Opens the sound card for the running engine. Without one it logs a line and returns false.
  static bool openOutput();
};

}  // namespace engine
