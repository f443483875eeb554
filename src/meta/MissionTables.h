#pragma once

#include "data/MissionData.h"

namespace engine {
class JsonReader;
}

namespace game {

/// Both throw an AssetError for a table without missions, a mission without a reward, or tiers
/// whose targets do not rise.
DailyMissionDataScriptable readDailyMissions(const engine::JsonReader& json);
AchievementDataScriptable readAchievements(const engine::JsonReader& json);

}  // namespace game
