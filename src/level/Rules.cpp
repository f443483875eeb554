/*
 * Looks things up in the level data that GameplayController holds at the moment, by tower and
 * floor index. The accessors build on level() and return references into that data, so a write
 * through them changes the level, while the entry lists are copies. An index outside the lists
 * makes at() throw.
 */
#include "level/Rules.h"

#include "flow/GameplayController.h"
#include "level/JoystickNumberController.h"
#include "level/PlayerCharacterController.h"

namespace game::rules {
namespace {

bool hasInteraction(const FloorPosData& slot) {
  using enum StaticKeyEnum::ObjectTypeEnum::ObjectType;
  constexpr std::array kinds{EnemyCharacter, WeaponsItem, WeaponsItemReward, BuffItem,
                             ObstacleObject, SeduceGirls, TreasureBonus};
  // A gate has the type BuffItem and so passes the list; it has to be ruled out by its item id.
  return std::ranges::count(kinds, slot.posDataObject.objectType) > 0 && !isGate(slot);
}

}  // namespace

LevelDataScriptable& level() { return *GameplayController::instance->levelDataCurrent; }

std::vector<FloorData>& floorsOf(int tower) { return level().towerDatas.at(tower).floorDatas; }

FloorData& floorAt(FloorId id) { return floorsOf(id.tower).at(id.floor); }

// Gives -1 for a level without towers, so that a loop up to and including it makes no pass.
int lastTower() { return static_cast<int>(level().towerDatas.size()) - 1; }

LoadMapController::Hero hero() {
  return JoystickNumberController::instance->playerCharacterController;
}

// This is kNoFloor when the hero's floor is not in the data.
FloorId heroFloorId() { return LoadMapController::getFloorByTransform(hero()->floorCurrent); }

bool isGate(const FloorPosData& slot) {
  return is(slot, ObjectType::BuffItem) && slot.posDataObject.buffItemId == BuffItemId::GateObject;
}

bool isAdBoard(const FloorPosData& slot) {
  return is(slot, ObjectType::GadsmeVideoObject) || is(slot, ObjectType::GadsmeBannerObject);
}

bool isResolvable(const FloorPosData& slot) {
  return slot.posType != FloorPosType::PosLeft && slot.posDataObject.objectTransform &&
         hasInteraction(slot);
}

std::vector<FloorPosData> entriesIn(int tower, ObjectType type) {
  std::vector<FloorPosData> entries;
  for (const FloorData& floor : floorsOf(tower)) {
    for (const FloorPosData& slot : floor.floorPosDatas) {
      if (is(slot, type)) entries.push_back(slot);
    }
  }
  return entries;
}

std::vector<FloorPosData> entriesInLevel(ObjectType type) {
  std::vector<FloorPosData> entries;
  for (int tower = 0; tower <= lastTower(); ++tower) {
    std::ranges::move(entriesIn(tower, type), std::back_inserter(entries));
  }
  return entries;
}

}  // namespace game::rules
