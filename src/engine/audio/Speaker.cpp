#include "engine/audio/Speaker.h"

#include "engine/assets/AssetError.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr int sampleRate = 44100;   // that of the clips, so that loops are not resampled
constexpr int bufferFrames = 1024;  // 23 ms
constexpr int channelCount = 32;
constexpr int allChannels = -1;
constexpr float headroom = 0.7f;  // leaves room for blows that land together over the music

int mixerVolume(const Voice& voice) {
  return static_cast<int>(std::clamp(voice.def.volume, 0.f, 1.f) * headroom * MIX_MAX_VOLUME);
}

int repeats(const Voice& voice) { return voice.def.loop ? -1 : 0; }

AssetError decodingError(const AudioClip& clip) {
  return AssetError(fmt::format("{} cannot be decoded: {}", clip.file.string(), Mix_GetError()));
}

int freeOrOldestChannel() {
  const int channel = Mix_GroupAvailable(allChannels);
  // The oldest may finish on the audio thread between the two questions; any channel will do then.
  return channel >= 0 ? channel : std::max(0, Mix_GroupOldest(allChannels));
}

}  // namespace

Speaker::Speaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Unavailable(SDL_GetError());
  if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
    const Unavailable error(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw error;
  }
  Mix_AllocateChannels(channelCount);
}

Speaker::~Speaker() {
  music_.reset();
  decoded_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::play(const Voice& voice) {
  Mix_Chunk* chunk = samples(voice.clip);
  const int channel = freeOrOldestChannel();
  // The tag says whose the channel is now, so stopping a voice never cuts off its successor.
  Mix_GroupChannel(channel, voice.id);
  Mix_Volume(channel, mixerVolume(voice));
  Mix_PlayChannel(channel, chunk, repeats(voice));
  if (held_) Mix_Pause(channel);
}

void Speaker::stop(const Voice& voice) { Mix_HaltGroup(voice.id); }

void Speaker::stream(const Voice* voice) {
  const int id = voice ? voice->id : 0;
  if (std::exchange(streamedVoiceId_, id) == id) return;
  music_.reset();
  if (!voice) return;

  music_.reset(Mix_LoadMUS(voice->clip.file.c_str()));
  if (!music_) throw decodingError(voice->clip);
  Mix_VolumeMusic(mixerVolume(*voice));
  const double position = std::fmod(voice->elapsed, voice->clip.seconds);
  Mix_FadeInMusicPos(music_.get(), repeats(*voice), 0, position);
  if (held_) Mix_PauseMusic();
}

void Speaker::setHeld(bool held) {
  if (std::exchange(held_, held) == held) return;
  if (held) {
    Mix_Pause(allChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(allChannels);
    Mix_ResumeMusic();
  }
}

Mix_Chunk* Speaker::samples(const AudioClip& clip) {
  auto& chunk = decoded_[clip.file];
  if (!chunk) chunk.reset(Mix_LoadWAV(clip.file.c_str()));
  if (!chunk) throw decodingError(clip);
  return chunk.get();
}

}  // namespace engine
