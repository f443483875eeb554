#pragma once

#include "data/LevelData.h"
#include "data/Prelude.h"
#include "engine/core/PerRun.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Prefab.h"

#include <map>
#include <vector>

namespace game {

/// The object templates, the skin colours and the levels. The scene sets all of them.
class PrefabsList final : public Component {
 public:
  static inline Ref<PrefabsList> instance;

  Prefab floorPrefab;
  Prefab tower_1_FloorPrefab;
  Prefab towerBossDestroyPrefab;
  Prefab playerChracterPrefab;
  std::vector<Prefab> enemyChracterPrefab;  ///< "EnemyCharacter_" and the id.
  std::vector<Prefab> weaponsItemPrefab;    ///< "WeaponItem_" and the id.
  std::vector<Prefab> buffItemPrefab;       ///< "BuffItem_" and the id.
  Prefab gateObjectPrefab;
  Prefab gateKeyPrefab;
  Prefab keyBoxPrefab;
  std::vector<Prefab> obstacleObjectPrefab;  ///< "ObstacleObject_" and the id.
  Prefab treasureTargetPrefab;
  std::vector<Prefab> girlSaveTargetPrefab;
  Prefab treasureBonusTargetPrefab;
  std::vector<Prefab> girlBonusTargetPrefab;
  ListLevelDataScriptable listLevelDataScriptable;
  ListLevelDataScriptable listLevelDataTestScriptable;
  ListLevelDataScriptable listLevelChallengeScriptable;
  std::vector<Material> colorCharacterMaterial;  ///< By `SkinId`, and named after it.
  Prefab nativeAdsIngame;

  /// The first of that name, or an empty one.
  static Prefab getPrefabByName(const std::vector<Prefab>& listPrefabs, std::string_view idPrefab);

  /// The campaign never ends: each index past the authored list repeats an earlier level, drawn at
  /// random and the same for the rest of this run.
  const LevelDataScriptable& campaignLevel(int index) const;
  const LevelDataScriptable& challengeLevel(int index) const;

 private:
  void whenCreated() override;

  /// The earlier index that an index repeats, for those that have been asked for.
  static inline PerRun<std::map<int, int>> repeats_;
};

}  // namespace game
