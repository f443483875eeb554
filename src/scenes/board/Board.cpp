/*
 * Assembles the playing field and fills the list of templates that levels draw on. The camera
 * comes first, because the tower sets and the drag controller are bound to it. The map node then
 * holds both tower sets, and the controllers sit on a separate node that refers to it. buildBoard
 * hands back the camera and the pools for other code to bind.
 */
#include "scenes/board/Board.h"

#include "scenes/ads/Ads.h"
#include "scenes/board/BadgeLayout.h"
#include "scenes/board/BossScenery.h"
#include "scenes/board/Effects.h"
#include "scenes/board/Geometry.h"
#include "scenes/board/Items.h"
#include "scenes/board/Towers.h"
#include "scenes/cast/Cast.h"
#include "data/PrefabsList.h"
#include "level/CameraFollow.h"
#include "level/JoystickNumberController.h"
#include "level/LoadMapController.h"
#include "engine/draw/Camera.h"

namespace scenes {

using namespace engine;
using TowerType = game::StaticKeyEnum::TowerType;

namespace {

// The camera is a child of the rig, so it keeps its own offset of -10 in depth while CameraFollow
// works on the rig.
Camera& buildCameraRig(Node scene) {
  const Node rig = scene.child("CameraRig");
  rig.add<game::CameraFollow>();
  Camera& camera = rig.child("Camera").at(0, 0, -10).add<Camera>();
  camera.orthographicSize = 6.4f;
  return camera;
}

void buildMap(Node scene, Camera& camera) {
  const Node map = scene.child("Map").at(0, geometry::groundY);
  // Badges look for their layout among their parents when they start, so it has to sit above both
  // tower sets.
  map.add<BadgeLayout>();

  const Node controllers = scene.child("LevelPlay");
  auto& level = controllers.add<game::LoadMapController>();
  level.mapPos = map;
  level.mapTowerClassic = buildTowerSet(map, TowerType::Classic, camera.object());
  // Both sets share the map's origin, so one of them starts hidden.
  level.mapTowerCastle = buildTowerSet(map, TowerType::Castle, camera.object()).hidden();
  level.curveScaleCamera = Curve::smooth();
  controllers.add<game::JoystickNumberController>().mainCamTouch = camera;
}

}  // namespace

Board buildBoard(Node scene) {
  Camera& camera = buildCameraRig(scene);
  buildMap(scene, camera);
  return {.camera = camera,
          .effects = buildEffectPools(scene),
          .coinSeeds = buildSeedPool(scene, "CoinSeeds", "ui/coin"),
          .gemSeeds = buildSeedPool(scene, "GemSeeds", "ui/gem")};
}

// Stores prefabs without building a floor, a tower or an ad board.
void fillTemplates(game::PrefabsList& prefabs) {
  prefabs.floorPrefab = floorTemplate();
  prefabs.tower_1_FloorPrefab = breakableFloorTemplate();
  prefabs.towerBossDestroyPrefab = crashSiteTemplate();
  prefabs.nativeAdsIngame = nativeAdBoard();
  fillItemTemplates(prefabs);
  fillCast(prefabs);
}

}  // namespace scenes
