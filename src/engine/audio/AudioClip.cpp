/*
 * Turns a clip name into its file path and measures its length by opening it briefly with
 * stb_vorbis, which also proves the headers readable.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"

#include <fmt/core.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

AudioClip AudioClip::open(std::string_view name) {
  AudioClip clip{.file = Assets::path(fmt::format("audio/{}.ogg", name))};
  int error = 0;
  if (stb_vorbis* decoder = stb_vorbis_open_filename(clip.file.c_str(), &error, nullptr)) {
    clip.seconds = stb_vorbis_stream_length_in_seconds(decoder);
    stb_vorbis_close(decoder);
  }
  // Speaker::stream() divides by the length, so zero is refused; error is then still 0, which
  // gives the second message.
  if (clip.seconds > 0) return clip;

  const char* fault = error == VORBIS_file_open_failure ? "cannot be read" : "is not Ogg Vorbis";
  throw AssetError(fmt::format("{} {}", clip.file.string(), fault));
}

}  // namespace engine
