/*
 * Hands a source's settings to the Mixer, which keeps all playing state; stopping or asking
 * without a mixer counts as silence.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine {

void AudioSource::play() {
  if (!canPlay()) return;
  service<Mixer>().start(this, clip,
                         {.volume = volume, .loop = loop, .streamed = streamed, .replaces = true});
}

void AudioSource::playOneShot() {
  // Loop, streamed and replaces stay false, so a later play() leaves this voice sounding, while
  // stop() ends it.
  if (canPlay()) service<Mixer>().start(this, clip, {.volume = volume});
}

void AudioSource::stop() {
  if (Mixer* mixer = findService<Mixer>()) mixer->stop(this);
}

bool AudioSource::isPlaying() const {
  const Mixer* mixer = findService<Mixer>();
  return mixer && mixer->isPlaying(*this);
}

bool Audio::openOutput() { return service<Mixer>().openOutput(); }

}  // namespace engine
