#pragma once

#include "engine/core/Enum.h"

/// What the missions count. The names key the counters in the save document.
namespace game::MissionKey {

NAMED_ENUM(DailyMissionKey, Login, KillEnemy, WinLevel, WatchAds, Spin, KillBoss, SaveGirl,
           FindTreasure);
NAMED_ENUM(MainMissionKey, LoginConsecutiveDays, KillEnemy, WinLevel, WatchAds, Spin, KillBoss,
           SaveGirl, FindTreasure);

}  // namespace game::MissionKey
