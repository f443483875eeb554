/*
 * Turns level JSON into values and refuses levels that break the structural rules. Each reader
 * takes the members of one JSON object, then has unknown ones rejected, so a misspelt name is an
 * error and not silently ignored. The readers nest from level to tower, floor and slot, and each
 * checks the rule that its own part can answer. Rules that span towers come last, in readLevel.
 * The file and folder loaders build on it.
 */
#include "data/LevelLoader.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonReader.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

namespace game {
namespace {

using engine::JsonReader;
using namespace StaticKeyEnum;

PosDataObject readObject(const JsonReader& json) {
  PosDataObject object{
      .objectType = json.get<ObjectType>("objectType"),
      .value = json.get<int>("value"),
      .prefixChar = json.get<std::string>("prefixChar"),
      .sizeObject = json.get<float>("sizeObject"),
      .weaponsId = json.get<WeaponsId>("weaponsId"),
      .enemyCharacterId = json.get<EnemyCharacterId>("enemyCharacterId"),
      .buffItemId = json.get<BuffItemId>("buffItemId"),
      .obstacleObjectId = json.get<ObstacleObjectId>("obstacleObjectId"),
  };
  json.rejectUnknownMembers();
  return object;
}

// Shared by the slot rule and the hero count, so both mean the same thing by a hero.
bool isHero(const FloorPosData& slot) {
  return slot.posDataObject.objectType == ObjectType::PlayerCharacter;
}

FloorPosData readSlot(const JsonReader& json) {
  FloorPosData slot{.posType = json.get<FloorPosType>("posType"),
                    .posDataObject = readObject(json.member("posDataObject"))};
  json.rejectUnknownMembers();
  if (isHero(slot) && slot.posType != FloorPosType::PosLeft) {
    json.fail("the hero must stand at PosLeft");
  }
  return slot;
}

FloorData readFloor(const JsonReader& json) {
  FloorData floor{.floorId = json.get<int>("floorId"),
                  .isShowStart = json.get<bool>("isShowStart"),
                  .floorPosDatas = json.list("floorPosDatas", readSlot)};
  json.rejectUnknownMembers();
  std::set<FloorPosType> taken;
  for (const FloorPosData& slot : floor.floorPosDatas) {
    // insert reports false when the position is already in the set, so a floor has at most one
    // object at each position.
    if (!taken.insert(slot.posType).second) {
      json.fail(fmt::format("two objects stand at {}", engine::enumName(slot.posType)));
    }
  }
  return floor;
}

TowerData readTower(const JsonReader& json) {
  TowerData tower{.towerId = json.get<int>("towerId"),
                  .floorDatas = json.list("floorDatas", readFloor)};
  json.rejectUnknownMembers();
  // With kMaxFloors at 5, both 0 and 6 floors are refused.
  if (tower.floorDatas.empty() || tower.floorDatas.size() > kMaxFloors) {
    json.fail(
        fmt::format("a tower has 1 to {} floors, not {}", kMaxFloors, tower.floorDatas.size()));
  }
  // Shown floors must all come before hidden ones, counted from the bottom. Shown, shown, hidden
  // passes; shown, hidden, shown fails. A tower with only one kind passes too.
  if (!std::ranges::is_partitioned(tower.floorDatas, &FloorData::isShowStart)) {
    json.fail("a hidden floor lies below a shown one");
  }
  return tower;
}

WeaponsAds readOffer(const JsonReader& json) {
  const WeaponsAds offer{.weaponsId = json.get<WeaponsId>("weaponsId"),
                         .value = json.get<int>("value")};
  json.rejectUnknownMembers();
  return offer;
}

ChallengeData readChallenge(const JsonReader& json) {
  const ChallengeData challenge{.enemyChallengeId = json.get<EnemyCharacterId>("enemyChallengeId"),
                                .gemReward = json.get<int>("gemReward"),
                                .coinReward = json.get<int>("coinReward")};
  json.rejectUnknownMembers();
  return challenge;
}

// Counts across all towers, because no single floor or tower can tell whether the level has
// exactly one hero.
std::size_t countHeroes(const LevelDataScriptable& level) {
  std::size_t heroes = 0;
  for (const TowerData& tower : level.towerDatas) {
    for (const FloorData& floor : tower.floorDatas) {
      heroes += std::ranges::count_if(floor.floorPosDatas, isHero);
    }
  }
  return heroes;
}

}  // namespace

LevelDataScriptable readLevel(const JsonReader& json) {
  LevelDataScriptable level{
      .levelId = json.get<int>("levelId"),
      .typeLevelTargetWin = json.get<TypeLevelTargetWin>("typeLevelTargetWin"),
      .towerDatas = json.list("towerDatas", readTower),
      .weaponsIdAds = json.list("weaponsIdAds", readOffer),
      .isShowPopupAds = json.get<bool>("isShowPopupAds"),
      .towerType = json.get<TowerType>("towerType"),
      .challengeData = readChallenge(json.member("challengeData")),
  };
  json.rejectUnknownMembers();
  // Fetched again so that the failures below are reported at the towers and not at the level as a
  // whole.
  const JsonReader towers = json.member("towerDatas");
  if (const std::size_t count = level.towerDatas.size(); count < kMinTowers || count > kMaxTowers) {
    towers.fail(fmt::format("a level has {} to {} towers, not {}", kMinTowers, kMaxTowers, count));
  }
  // Refuses a level without a hero as well as one with two.
  if (const std::size_t heroes = countHeroes(level); heroes != 1) {
    towers.fail(fmt::format("a level has one hero, not {}", heroes));
  }
  return level;
}

LevelDataScriptable loadLevelFile(const std::string& path) {
  LevelDataScriptable level = readLevel(JsonReader::fromFile(path));
  // The name is not part of the JSON, and readLevel leaves it empty. A path ending in forest.json
  // gives the name forest.
  level.name = std::filesystem::path(path).stem();
  return level;
}

ListLevelDataScriptable loadLevelFolder(const std::string& path) {
  // A directory is listed in no particular order, so the set sorts the paths. They compare as
  // text: 10.json comes before 2.json.
  std::set<std::string> files;
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and so ends in the AssetError below.
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(path, unreadable)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  if (files.empty()) throw engine::AssetError(path + ": holds no levels");

  ListLevelDataScriptable list;
  // An error in one file passes straight through, so a single bad level refuses the whole folder.
  for (const std::string& file : files) list.levelDataScriptables.push_back(loadLevelFile(file));
  return list;
}

}  // namespace game
