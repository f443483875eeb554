/*
 * Reads the daily and main mission tables from JSON and refuses data that the mission lists could
 * not work with. Each reader takes its own members first and rejects unknown ones last, so a
 * misspelt optional member is reported and not silently ignored.
 */
#include "meta/MissionTables.h"

#include "engine/assets/JsonReader.h"
#include "engine/draw/Image.h"

#include <algorithm>
#include <functional>

namespace game {
namespace {

using engine::JsonReader;

GiftMissionData readGift(const JsonReader& json) {
  const GiftMissionData gift{.targetCount = json.require<int>("targetCount"),
                             .typeGift = json.require<StaticKeyEnum::MissionGiftType>("typeGift"),
                             .countGift = json.require<int>("countGift")};
  // Only the reward is checked here. A target of 0 is accepted, and such a mission is claimable
  // from the start.
  if (gift.countGift < 1) json.member("countGift").fail("expected at least 1");
  json.rejectUnknownMembers();
  return gift;
}

/// The members that both kinds of mission have. It is the last read of `json`.
void readCaption(const JsonReader& json, auto& mission) {
  // Optional, with 0 as its default; the other members read here are required.
  mission.priority = json.get("priority", 0);
  mission.describe = json.require<std::string>("describe");
  mission.iconMission = json.require<std::string>("iconMission");
  // Checked on loading, so a wrong picture name is reported at its place in the table and not when
  // a row is drawn.
  if (!engine::Pictures::exists(mission.iconMission)) {
    json.member("iconMission").fail("there is no such picture");
  }
  json.rejectUnknownMembers();
}

DailyMissionData readDailyMission(const JsonReader& json) {
  // The caption has to wait until key and gift are read, because readCaption() ends by rejecting
  // members that are still unknown.
  DailyMissionData mission{
      .dailyMissionKey = json.require<MissionKey::DailyMissionKey>("dailyMissionKey"),
      .giftMissionData = readGift(json.member("giftMissionData"))};
  readCaption(json, mission);
  return mission;
}

MainMissionData readMainMission(const JsonReader& json) {
  MainMissionData mission{
      .mainMissionKey = json.require<MissionKey::MainMissionKey>("mainMissionKey"),
      .giftMissionData = json.list("giftMissionData", readGift)};
  const auto& tiers = mission.giftMissionData;
  // Looks for a tier whose target is at least that of the next: 5, 10, 20 passes, while 5, 5 and
  // 10, 5 fail. A single tier passes. Progress carries over between tiers, so a later target has
  // to be higher. The empty case needs its own test, since there is then no pair to find.
  if (tiers.empty() || std::ranges::adjacent_find(tiers, std::greater_equal(),
                                                  &GiftMissionData::targetCount) != tiers.end()) {
    json.member("giftMissionData").fail("expected tiers with rising targets");
  }
  readCaption(json, mission);
  return mission;
}

auto readTable(const JsonReader& json, std::string_view name, auto readMission) {
  auto missions = json.list(name, readMission);
  // The lists borrow the first mission for a key that the table leaves out, so there must be one.
  if (missions.empty()) json.member(name).fail("expected at least one mission");
  json.rejectUnknownMembers();
  return missions;
}

}  // namespace

DailyMissionDataScriptable readDailyMissions(const JsonReader& json) {
  return {readTable(json, "dailyMissionDatas", readDailyMission)};
}

AchievementDataScriptable readAchievements(const JsonReader& json) {
  return {readTable(json, "mainMissionDatas", readMainMission)};
}

}  // namespace game
