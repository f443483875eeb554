#pragma once

#include "data/LevelData.h"

namespace engine {
class JsonReader;
}

// Reads level files. A level that could not be built is refused with an `engine::AssetError` that
// names the file and the place; whether it can be won is not checked here.
namespace game {

inline constexpr std::size_t kMinTowers = 2;
inline constexpr std::size_t kMaxTowers = 8;
inline constexpr std::size_t kMaxFloors = 5;

LevelDataScriptable readLevel(const engine::JsonReader& json);
LevelDataScriptable loadLevelFile(const std::string& path);
/// Every .json file of a folder, in name order. There must be at least one.
ListLevelDataScriptable loadLevelFolder(const std::string& path);

}  // namespace game
