/*
 * Plain values that describe the daily missions and the achievements: which counter each one
 * follows, how it is presented, and the gift that belongs to a target. A daily mission has one
 * target with its gift, while a main mission has a list of them.
 */
#pragma once

#include "data/MissionKey.h"
#include "data/StaticKeyEnum.h"

#include <string>
#include <vector>

namespace game {

struct GiftMissionData {
  int targetCount = 0;
  StaticKeyEnum::MissionGiftType typeGift{};
  int countGift = 0;
};

struct DailyMissionData {
  MissionKey::DailyMissionKey dailyMissionKey{};
  int priority = 0;
  std::string describe;
  std::string iconMission;  ///< A picture's name.
  GiftMissionData giftMissionData;
};

struct MainMissionData {
  MissionKey::MainMissionKey mainMissionKey{};
  int priority = 0;
  std::string describe;
  std::string iconMission;                       ///< A picture's name.
  std::vector<GiftMissionData> giftMissionData;  ///< The tiers, by ascending target.
};

struct DailyMissionDataScriptable {
  std::vector<DailyMissionData> dailyMissionDatas;
};

struct AchievementDataScriptable {
  std::vector<MainMissionData> mainMissionDatas;
};

}  // namespace game
