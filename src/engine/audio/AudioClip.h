#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// An Ogg Vorbis file whose headers have been checked.
struct AudioClip {
  std::filesystem::path file;
  double seconds = 0;

  /// Finds `audio/<name>.ogg` without decoding it. Throws AssetError, naming the file.
  static AudioClip open(std::string_view name);
};

}  // namespace engine
