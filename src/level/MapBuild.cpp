// From a level's data to the objects on the board, and back to an empty board.

#include "data/PrefabsList.h"
#include "level/EnemyCharacterScript.h"
#include "level/FloorView.h"
#include "level/JoystickNumberController.h"
#include "level/NumberValue.h"
#include "level/PlayerCharacterController.h"
#include "level/Rules.h"
#include "engine/draw/Graphic.h"

namespace game {
namespace {

using namespace rules;

// The children of a tower set.
constexpr int kTowers = 1;
constexpr int kParking = 2;
constexpr int kGroundBorder = 3;

// The remainder brings the draw into the list's range: with 3 choices, a draw of 500 gives 500 % 3
// = 2. The list must not be empty, since a remainder by zero is undefined.
std::size_t drawIndex(const std::vector<Prefab>& choices) {
  return Random::range(1, 1000) % choices.size();
}

// The name is the prefix, an underscore and the id's own name, so renaming an id or a template
// breaks the match between them.
Prefab named(const std::vector<Prefab>& templates, std::string_view prefix, NamedEnum auto id) {
  return PrefabsList::getPrefabByName(templates, fmt::format("{}_{}", prefix, enumName(id)));
}

// The gate's key, the gate and the key box have fields of their own in the list. The other ids are
// looked up by name.
Prefab itemTemplate(const PrefabsList& prefabs, BuffItemId id) {
  if (id == BuffItemId::GateKey) return prefabs.gateKeyPrefab;
  if (id == BuffItemId::GateObject) return prefabs.gateObjectPrefab;
  if (id == BuffItemId::KeyBox) return prefabs.keyBoxPrefab;
  return named(prefabs.buffItemPrefab, "BuffItem", id);
}

/// Empty for an id that has no template, such as Null.
Prefab templateOf(const PosDataObject& data, std::size_t girlsIndex) {
  const PrefabsList& prefabs = *PrefabsList::instance;
  switch (data.objectType) {
    case ObjectType::PlayerCharacter:
      return prefabs.playerChracterPrefab;
    case ObjectType::EnemyCharacter:
    case ObjectType::GIANT_BOSS:
      // A giant comes from the same templates as an ordinary enemy. `placeGiant` makes the
      // difference afterwards.
      return named(prefabs.enemyChracterPrefab, "EnemyCharacter", data.enemyCharacterId);
    case ObjectType::WeaponsItem:
    case ObjectType::WeaponsItemReward:
      return named(prefabs.weaponsItemPrefab, "WeaponItem", data.weaponsId);
    case ObjectType::BuffItem:
      return itemTemplate(prefabs, data.buffItemId);
    case ObjectType::ObstacleObject:
      return named(prefabs.obstacleObjectPrefab, "ObstacleObject", data.obstacleObjectId);
    case ObjectType::SaveGirl:
      // Drawn anew for each slot, whereas `girlsIndex` is drawn once and handed to every slot of
      // the level.
      return prefabs.girlSaveTargetPrefab[drawIndex(prefabs.girlSaveTargetPrefab)];
    case ObjectType::SeduceGirls:
      return prefabs.girlBonusTargetPrefab[girlsIndex];
    case ObjectType::Treasure:
      return prefabs.treasureTargetPrefab;
    case ObjectType::TreasureBonus:
      return prefabs.treasureBonusTargetPrefab;
    case ObjectType::GadsmeVideoObject:
    case ObjectType::GadsmeBannerObject:
      return prefabs.nativeAdsIngame;
  }
  // A type without a case ends here, and `furnish` then leaves the slot bare.
  return {};
}

ObjectRef createUnder(ObjectRef parent, const Prefab& prefab) {
  const ObjectRef object = instantiate(prefab, parent);
  Node(object).at(Vec3(0)).rotated(0).scaled(1);
  return object;
}

// Needs `objectTransform`, so the object has to be created first. An object without a label is
// left as it is.
void writeNumber(const PosDataObject& data) {
  const Ref<NumberValue> label = data.objectTransform->get<NumberValue>();
  if (!label) return;
  label->valueNumber = data.value;
  const std::string& prefix = data.prefixChar;
  // Only these three signs replace the label's own prefix. With anything else in the data, the
  // label keeps the one it came with.
  if (prefix == "+" || prefix == "-" || prefix == "x") label->prefixChar = prefix;
  label->renderValueNumber();
}

void strikePoses(ObjectRef group) {
  const std::string pose = stateName(StaticKeyEnum::animationKeyGirl::Girl_Show_Ass);
  for (const ObjectRef dancer : group->children()) {
    if (const auto script = dancer->get<AnimScript>()) script->setAnim({.nameAnimation = pose});
  }
}

void seatHero(LoadMapController::Hero hero, ObjectRef floor) {
  JoystickNumberController::instance->playerCharacterController = hero;
  hero->floorCurrent = floor;
  hero->resetSkinCharacter();
  // Nothing is compared on these levels.
  if (goal() == Goal::SeduceGirl || goal() == Goal::BonusLevel) hero->hideNumber();
}

// Found by position, so a weapon's template must keep the mark as its third child.
ObjectRef videoMarkOf(ObjectRef weapon) { return weapon->child(2); }

// The roof goes on the highest floor that shows at the start. With floors shown, shown, hidden,
// index 0 has none and index 1 carries it. Index 2 carries one too, being the last, for when it is
// shown.
bool carriesRoof(const std::vector<FloorData>& floors, std::size_t index) {
  return index + 1 == floors.size() || !floors[index + 1].isShowStart;
}

}  // namespace

void LoadMapController::instantiateMap(std::shared_ptr<LevelDataScriptable> levelDataStart,
                                       std::shared_ptr<LevelDataScriptable> levelDataCurrent) {
  // This runs in `levelScope` because it calls `clearMap`, which cancels `boardScope` and would
  // cut the building short there.
  start(instantiateMapIEnumerator(std::move(levelDataStart), std::move(levelDataCurrent)),
        levelScope);
}

// `levelDataStart` decides the look, through its tower type and goal, and `levelDataCurrent`
// supplies the towers to build. The old board is cleared before the set is chosen, and the set
// must be chosen before any tower is built, since the floor roots are looked up in it.
Sequence LoadMapController::instantiateMapIEnumerator(
    std::shared_ptr<LevelDataScriptable> levelDataStart,
    std::shared_ptr<LevelDataScriptable> levelDataCurrent) {
  co_await physicsStep();
  clearMap();
  co_await physicsStep();
  chooseTowerSet(levelDataStart->towerType);
  co_await physicsStep();

  // One troupe serves the whole level.
  const std::size_t girlsIndex = levelDataStart->typeLevelTargetWin == Goal::SeduceGirl
                                     ? drawIndex(PrefabsList::instance->girlBonusTargetPrefab)
                                     : 0;
  // Taken by reference, because building writes the created objects into the level data, where the
  // rest of the game finds them through the slots.
  for (int tower = 0; TowerData & data : levelDataCurrent->towerDatas) {
    buildTower(tower++, data.floorDatas, girlsIndex);
  }
  // Play opens on the first two towers. `advanceTowers` later moves the pair along by one.
  towerInteractive_1 = 0;
  towerInteractive_2 = 1;
  // Comes after the towers, because `furnish` fills the list of ad boards while they are built.
  setNativeAdsIngame();
}

// Any type other than Castle gets the classic set. The parts are found by their position among the
// set's children, so both sets must keep the same order.
void LoadMapController::chooseTowerSet(StaticKeyEnum::TowerType type) {
  mapTransform = type == StaticKeyEnum::TowerType::Castle ? mapTowerCastle : mapTowerClassic;
  for (const ObjectRef set : {mapTowerClassic, mapTowerCastle}) set->setActive(set == mapTransform);
  mapTowerTransform = mapTransform->child(kTowers);
  draftPos = mapTransform->child(kParking);
  groundBorder = mapTransform->child(kGroundBorder);
}

void LoadMapController::buildTower(int tower, std::vector<FloorData>& floors,
                                   std::size_t girlsIndex) {
  for (int index = 0; index < std::ssize(floors); ++index) {
    FloorData& floor = floors[index];
    // Creates the floor object that the rest of the loop works on, so it has to come first.
    createFloor(floor, floorRoot({tower, index}));
    // A hidden floor is still built and furnished in full, so that showing it later takes no more
    // than activating it.
    floor.floorTransform->setActive(floor.isShowStart);
    const FloorView view(floor.floorTransform);
    view.setName(tower, index);
    view.setLook(carriesRoof(floors, index) ? FloorView::Look::Top : FloorView::Look::Middle);
    for (FloorPosData& slot : floor.floorPosDatas) furnish(slot, floor.floorTransform, girlsIndex);
  }
}

// The path goes by tower, then by floor: {2, 0} is the first root in the third tower. The set
// needs a root for each floor in the data.
ObjectRef LoadMapController::floorRoot(FloorId id) const {
  return mapTowerTransform->childAt({id.tower, id.floor});
}

ObjectRef LoadMapController::crashSite() const { return groundBorder->child(0); }

// The root is part of the tower set and stays from level to level, while the floor object under it
// is made for this one.
void LoadMapController::createFloor(FloorData& floor, ObjectRef root) {
  floor.floorRootTransform = root;
  floor.floorTransform = createUnder(root, PrefabsList::instance->floorPrefab);
  floor.floorSpriteTransform = FloorView(floor.floorTransform).sprites();
}

void LoadMapController::furnish(FloorPosData& slot, ObjectRef floor, std::size_t girlsIndex) {
  PosDataObject& data = slot.posDataObject;
  const Prefab prefab = templateOf(data, girlsIndex);
  if (!prefab) return;
  data.posRootTransform = getPosParent(floor, slot.posType);
  // Kept in the slot at once, since the label and all the special cases below reach the object
  // through it.
  data.objectTransform = createUnder(data.posRootTransform, prefab);
  writeNumber(data);

  if (is(slot, ObjectType::WeaponsItem) || is(slot, ObjectType::WeaponsItemReward)) {
    // Both kinds of weapon share a template, so the mark is switched either way: on for a reward,
    // off for a plain weapon.
    videoMarkOf(data.objectTransform)->setActive(is(slot, ObjectType::WeaponsItemReward));
  } else if (is(slot, ObjectType::SeduceGirls)) {
    strikePoses(data.objectTransform);
  } else if (isAdBoard(slot)) {
    listNativeAdsIngame.push_back(data.objectTransform);
  } else if (is(slot, ObjectType::GIANT_BOSS)) {
    placeGiant(data, floor);
  } else if (is(slot, ObjectType::PlayerCharacter)) {
    seatHero(scriptOf<PlayerCharacterController>(slot), floor);
  }
}

// The steps depend on each other. The scale is set before the crown and front positions are read,
// so that whatever it moves is counted, and the crash site is placed only once the boss has his
// final position.
void LoadMapController::placeGiant(const PosDataObject& giant, ObjectRef floor) {
  constexpr float kPlateScale = 3.5f;
  constexpr float kFrontFromFloor = -1.5f;
  constexpr Vec3 kFlight{33, 0, 0};

  const Enemy boss = giant.objectTransform->get<EnemyCharacterScript>();
  const ObjectRef crown = boss->borderPos->child(0);
  const ObjectRef front = boss->borderPos->child(2);
  const ObjectRef label = boss->numberValueScript->numberPos;
  boss->isBoss = true;
  FloorView(floor).sprites()->setActive(false);
  // A level that gives no size would otherwise get a boss that cannot be seen or simulated.
  boss->modelPos->setLocalScale(Vec3(giant.sizeObject > 0 ? giant.sizeObject : 1));
  label->setPosition(crown->position());
  label->child(0)->setLocalScale(Vec3(kPlateScale));
  // Moves the boss along x alone until his front is 1.5 left of the floor's centre. With the floor
  // at 10 and the front at 12, the shift is 10 - 1.5 - 12 = -3.5, which puts the front at 8.5.
  boss->object().translate({floor->position().x + kFrontFromFloor - front->position().x, 0, 0});
  crashSite()->setPosition(boss->object().position() + kFlight);
  setGiantBehindTowers(*boss, true);
}

void LoadMapController::setGiantBehindTowers(const EnemyCharacterScript& giant, bool isBehind) {
  // Below the towers' rooms and roofs, and still in front of the land.
  constexpr int kBehindTowers = -40;
  giant.modelGameObject->get<SortingGroup>()->order = isBehind ? kBehindTowers : 0;
}

// Also runs before the first level is built, so it relies on neither `mapTransform` nor
// `draftPos`.
void LoadMapController::clearMap() {
  isCallWin = isCallLose = isGetKeyBox = false;
  // Cancelled before anything is destroyed, so that no sequence of the old board goes on working
  // with objects that are gone.
  boardScope.cancel();
  JoystickNumberController::instance->playerCharacterController = nullptr;
  giantBossScriptPunch = nullptr;
  listNativeAdsIngame.clear();  // they go with their floors
  // Both sets are emptied, since the level before may have used either one.
  for (const ObjectRef set : {mapTowerClassic, mapTowerCastle}) {
    for (const ObjectRef floor : FloorView::allIn(set->child(kTowers))) floor->destroy();
    // Weapons that a dying hero drops are moved here, out of the floors, so destroying the floors
    // would leave them behind.
    for (const ObjectRef parked : set->child(kParking)->children()) parked->destroy();
  }
}

}  // namespace game
