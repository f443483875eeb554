#pragma once

#include "level/LoadMapController.h"

// The questions that level play asks of the working copy of the level.
namespace game::rules {

using Goal = StaticKeyEnum::TypeLevelTargetWin;
using StaticKeyEnum::BuffItemId;
using StaticKeyEnum::FloorPosType;
using StaticKeyEnum::ObjectType;

/// Good until the next wait, as is everything that is taken from it.
LevelDataScriptable& level();
std::vector<FloorData>& floorsOf(int tower);
FloorData& floorAt(FloorId id);
int lastTower();
inline Goal goal() { return level().typeLevelTargetWin; }

LoadMapController::Hero hero();
FloorId heroFloorId();

inline bool is(const FloorPosData& slot, ObjectType type) {
  return slot.posDataObject.objectType == type;
}
bool isGate(const FloorPosData& slot);
bool isAdBoard(const FloorPosData& slot);
/// Whether a hero who stands on its floor walks up to it. Nothing happens at his own anchor, to an
/// entry that has no object, or to one that only the progression takes.
bool isResolvable(const FloorPosData& slot);

/// The tower's entries of one type, from the bottom up, hidden floors included.
std::vector<FloorPosData> entriesIn(int tower, ObjectType type);
std::vector<FloorPosData> entriesInLevel(ObjectType type);

/// The component of the entry's object, or none if it has no object.
template <class Script>
Ref<Script> scriptOf(const FloorPosData& slot) {
  const ObjectRef object = slot.posDataObject.objectTransform;
  return object ? object->get<Script>() : nullptr;
}

}  // namespace game::rules
