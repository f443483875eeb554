#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

struct VoiceDef {
  float volume = 1;  // 0 to 1
  bool loop = false;
  bool streamed = false;
  bool replaces = false;  // it ends its source's last such voice; the others overlap
};

/// One playing of a clip.
struct Voice {
  int id = 0;  // from 1, never reused
  Ref<AudioSource> source;
  AudioClip clip;
  VoiceDef def;
  double elapsed = 0;  // seconds, across loops

  bool isOver() const { return !def.loop && elapsed >= clip.seconds; }
};

}  // namespace engine
