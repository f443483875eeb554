#pragma once

#include <filesystem>

namespace scenes {

struct Options {
  std::filesystem::path levelFile;  ///< Played as every campaign level, unless it is empty.
  bool developerKeys = false;       ///< The keys that erase the save and reload the scene.
};

/// The scene that the game opens with.
inline constexpr const char* kFirstScene = "LoadingScene";

/// Reads the levels and defines both scenes. Throws AssetError for a level that cannot be played.
void registerAll(const Options& options);

}  // namespace scenes
