#pragma once

#include "data/StaticKeyEnum.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

// A level as it is authored. These are values: copying a level copies all of it. The links to
// scene objects are written by the map build, and only into the working copy.
namespace game {

/// What stands in a slot. Only the id that matches `objectType` means anything.
struct PosDataObject {
  StaticKeyEnum::ObjectType objectType{};
  int value = 0;
  std::string prefixChar;  ///< "+", "-" or "x"; anything else is no prefix.
  float sizeObject = 0;    ///< The scale of a giant boss.
  StaticKeyEnum::WeaponsId weaponsId{};
  StaticKeyEnum::EnemyCharacterId enemyCharacterId{};
  StaticKeyEnum::BuffItemId buffItemId{};
  StaticKeyEnum::ObstacleObjectId obstacleObjectId{};

  engine::ObjectRef objectTransform;
  engine::ObjectRef posRootTransform;  ///< The slot's anchor in the floor.
};

struct FloorPosData {
  StaticKeyEnum::FloorPosType posType{};
  PosDataObject posDataObject;
};

struct FloorData {
  int floorId = 0;
  bool isShowStart = false;
  std::vector<FloorPosData> floorPosDatas;

  engine::ObjectRef floorRootTransform;  ///< The tower's place for this floor.
  engine::ObjectRef floorTransform;
  engine::ObjectRef floorSpriteTransform;
};

struct TowerData {
  int towerId = 0;
  std::vector<FloorData> floorDatas;  ///< From the bottom up.
};

/// A weapon offered before the level.
struct WeaponsAds {
  StaticKeyEnum::WeaponsId weaponsId{};
  int value = 0;  ///< Added to the hero's number.
};

struct ChallengeData {
  StaticKeyEnum::EnemyCharacterId enemyChallengeId{};
  int gemReward = 0;
  int coinReward = 0;
};

struct LevelDataScriptable {
  std::string name;  ///< The file it came from, or which copy it is.
  int levelId = 0;
  StaticKeyEnum::TypeLevelTargetWin typeLevelTargetWin{};
  std::vector<TowerData> towerDatas;
  std::vector<WeaponsAds> weaponsIdAds;
  bool isShowPopupAds = false;  ///< The level is played for a video, or skipped.
  StaticKeyEnum::TowerType towerType{};
  ChallengeData challengeData;
};

struct ListLevelDataScriptable {
  std::vector<LevelDataScriptable> levelDataScriptables;
};

}  // namespace game
