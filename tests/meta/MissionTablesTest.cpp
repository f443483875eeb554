/*
 * Reads the shipped daily and main mission tables and checks that they match the key enums, then
 * damages the main table in one place at a time and checks that the reader refuses it. The refusal
 * must be an AssetError whose message names the spot.
 */
#include "support/EngineTest.h"
#include "meta/MissionTables.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonReader.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using namespace engine;

constexpr const char* kDaily = "settings/DailyMissionData.json";
constexpr const char* kMain = "settings/AchievementData.json";

// The file name goes along with the text as the reader's name for it.
JsonReader shipped(const char* name) { return JsonReader::fromText(Assets::read(name), name); }

// ElementsAreArray compares in order, so a table must list its missions in the order of the enum,
// with none missing or repeated.
TEST(MissionTables, HoldEveryMissionOnce) {
  std::vector<MissionKey::DailyMissionKey> dailyKeys;
  for (const auto& mission : readDailyMissions(shipped(kDaily)).dailyMissionDatas) {
    dailyKeys.push_back(mission.dailyMissionKey);
  }
  EXPECT_THAT(dailyKeys, testing::ElementsAreArray(enumValues<MissionKey::DailyMissionKey>()));

  std::vector<MissionKey::MainMissionKey> mainKeys;
  for (const auto& mission : readAchievements(shipped(kMain)).mainMissionDatas) {
    mainKeys.push_back(mission.mainMissionKey);
  }
  EXPECT_THAT(mainKeys, testing::ElementsAreArray(enumValues<MissionKey::MainMissionKey>()));
}

TEST(MissionTables, AMistakeIsRefusedAndNamed) {
  struct Case {
    const char* place;
    nlohmann::json value;
    const char* named;
  };
  // Indexes in the paths count from 0, so /1 is the second mission. A target of 1 for its second
  // gift fails because targets must go up from gift to gift.
  for (const Case& c : {
           Case{"/mainMissionDatas", nlohmann::json::array(), "mainMissionDatas"},
           Case{"/mainMissionDatas/1/giftMissionData", nlohmann::json::array(), "[1].gift"},
           Case{"/mainMissionDatas/1/giftMissionData/1/targetCount", 1, "rising"},
           Case{"/mainMissionDatas/1/giftMissionData/0/countGift", -5, "countGift"},
           Case{"/mainMissionDatas/1/iconMission", "ui/nothing", "iconMission"},
       }) {
    // Parsed afresh for each case, so that one mistake does not carry over into the next.
    auto table = nlohmann::json::parse(Assets::read(kMain));
    table[nlohmann::json::json_pointer(c.place)] = c.value;
    EXPECT_THAT([&] { readAchievements(JsonReader::fromText(table.dump(), kMain)); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(c.named)))
        << c.place;
  }
}

}  // namespace
}  // namespace game
