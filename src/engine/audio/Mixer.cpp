/*
 * Keeps the list of playing voices and ages them by the real clock, passing changes on to the
 * Speaker if one is open. start() and stop() edit the list; beginFrame() ages the voices, drops
 * finished ones, then updates the hold and the stream. Effects go to the speaker as they start,
 * whereas the stream is worked out afresh from the list after each change.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace engine {

Mixer::Mixer() : advancedTo_(Time::realNow()), paused_(Application::isPaused()) { refreshHold(); }

Mixer::~Mixer() = default;

bool Mixer::openOutput() {
  if (speaker_) return true;
  try {
    speaker_ = std::make_unique<Speaker>();
  } catch (const Speaker::Unavailable& error) {
    Log::warning("Playing without sound: {}", error.what());
    return false;
  }
  // A speaker opened late takes over the current hold and stream; effects that began earlier are
  // not started on it.
  refreshHold();
  refreshStream();
  return true;
}

void Mixer::start(Ref<AudioSource> source, const std::string& clipName, const VoiceDef& def) {
  // The clip is looked up before anything is stopped, so a missing file throws and leaves the
  // source's old voice playing.
  const Voice voice{.id = ++lastVoiceId_, .source = source, .clip = clip(clipName), .def = def};
  if (def.replaces) {
    stopWhere([source](const Voice& old) { return old.source == source && old.def.replaces; });
  }
  if (speaker_ && !def.streamed) speaker_->play(voice);
  voices_.push_back(voice);
  refreshStream();
}

void Mixer::stop(Ref<AudioSource> source) {
  stopWhere([source](const Voice& voice) { return voice.source == source; });
  refreshStream();
}

bool Mixer::isPlaying(const AudioSource& source) const {
  return std::ranges::any_of(voices_,
                             [&](const Voice& voice) { return voice.source.get() == &source; });
}

void Mixer::beginFrame() {
  advance();
  refreshHold();
  refreshStream();
}

void Mixer::setPaused(bool paused) {
  // Time up to now is counted under the old hold state before that changes.
  advance();
  paused_ = paused;
  refreshHold();
}

const AudioClip& Mixer::clip(const std::string& name) {
  auto found = clips_.find(name);
  // If opening throws, nothing is stored, so the next request tries the file again.
  if (found == clips_.end()) found = clips_.emplace(name, AudioClip::open(name)).first;
  return found->second;
}

template <class Predicate>
void Mixer::stopWhere(Predicate matches) {
  for (const Voice& voice : voices_) {
    if (speaker_ && matches(voice)) speaker_->stop(voice);
  }
  std::erase_if(voices_, matches);
}

void Mixer::advance() {
  const double seconds = Time::realNow() - std::exchange(advancedTo_, Time::realNow());
  // The clock mark has already moved on, so held time is dropped: a pause of 5 seconds adds
  // nothing to any voice.
  if (held_) return;
  for (Voice& voice : voices_) voice.elapsed += seconds;
  // The sound card runs a little behind, so an effect that is over here is left to ring out there.
  std::erase_if(voices_, [](const Voice& voice) { return voice.isOver(); });
}

void Mixer::refreshHold() {
  held_ = paused_ || Application::isCovered();
  if (speaker_) speaker_->setHeld(held_);
}

void Mixer::refreshStream() {
  if (!speaker_) return;
  // Searching from the back finds the newest streamed voice. Older ones keep ageing unheard, and
  // when the newest ends, the next takes over at the position it has reached by then.
  const auto latest = std::find_if(voices_.rbegin(), voices_.rend(),
                                   [](const Voice& voice) { return voice.def.streamed; });
  Errors::contain("the music",
                  [&] { speaker_->stream(latest == voices_.rend() ? nullptr : &*latest); });
}

}  // namespace engine
