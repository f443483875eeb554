#pragma once

#include "engine/audio/Voice.h"
#include "engine/core/Services.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Speaker;

/// Knows what is playing. It goes by the engine's real clock and never asks the sound card, so the
/// game behaves the same with and without one.
class Mixer final : public System {
 public:
  Mixer();
  ~Mixer() override;

  bool openOutput();

  void start(Ref<AudioSource> source, const std::string& clipName, const VoiceDef& def);
  void stop(Ref<AudioSource> source);
  bool isPlaying(const AudioSource& source) const;

  void beginFrame() override;
  void setPaused(bool paused) override;

 private:
  const AudioClip& clip(const std::string& name);
  template <class Predicate>
  void stopWhere(Predicate matches);
  void advance();
  void refreshHold();
  void refreshStream();

  std::map<std::string, AudioClip> clips_;
  std::vector<Voice> voices_;  // oldest first
  std::unique_ptr<Speaker> speaker_;
  int lastVoiceId_ = 0;
  double advancedTo_;
  bool paused_;
  bool held_ = false;
};

}  // namespace engine
