#pragma once

#include "engine/audio/Voice.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

namespace engine {

/// The sound card: many effects at once, decoded at their first use, and one stream.
class Speaker final {
 public:
  struct Unavailable final : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// Throws Unavailable.
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  /// With every channel busy, the oldest effect gives way. Throws AssetError.
  void play(const Voice& voice);
  void stop(const Voice& voice);
  /// Makes this voice, or none, the stream, from where it has got to. Throws AssetError.
  void stream(const Voice* voice);
  /// Holds everything where it is, including what starts meanwhile.
  void setHeld(bool held);

 private:
  struct Free {
    void operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  Mix_Chunk* samples(const AudioClip& clip);

  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> decoded_;
  std::unique_ptr<Mix_Music, Free> music_;
  int streamedVoiceId_ = 0;
  bool held_ = false;
};

}  // namespace engine
