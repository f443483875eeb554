// Addressing floors and their slots, and moving entries between them.

#include "flow/GameplayController.h"
#include "level/FloorView.h"
#include "level/Rules.h"
#include "ui/UIController.h"

namespace game {
namespace {

using namespace rules;

/// The hero may share his anchor with something that a level put there. It is he who moves then.
std::optional<FloorPosData> takeEntry(std::vector<FloorPosData>& slots, FloorPosType position) {
  // The first pass accepts only the hero, so he is found even if another entry at this position
  // comes earlier in the list. The second takes the first entry there, whatever it is.
  auto found = std::ranges::find_if(slots, [position](const FloorPosData& slot) {
    return slot.posType == position && is(slot, ObjectType::PlayerCharacter);
  });
  if (found == slots.end()) found = std::ranges::find(slots, position, &FloorPosData::posType);
  if (found == slots.end()) return std::nullopt;
  // Moved out before the erase, which invalidates the iterator.
  FloorPosData entry = std::move(*found);
  slots.erase(found);
  return entry;
}

// Rewrites the entry's position and anchor for the new floor and hangs its object there. The entry
// must have an object, as it is dereferenced without a test.
void putEntry(FloorPosData entry, FloorData& floor, FloorPosType position) {
  PosDataObject& data = entry.posDataObject;
  entry.posType = position;
  data.posRootTransform = LoadMapController::getPosParent(floor.floorTransform, position);
  data.objectTransform->setParent(data.posRootTransform);
  floor.floorPosDatas.push_back(std::move(entry));
}

}  // namespace

// Gives the indices as they are now: the third floor of the second tower is {1, 2}. They shift
// when a lower floor is removed, so look them up again after a wait.
FloorId LoadMapController::getFloorByTransform(ObjectRef floorTransform) {
  // Asked of the data, because a hidden floor keeps its old root when one below it leaves.
  for (int tower = 0; tower <= lastTower(); ++tower) {
    const std::vector<FloorData>& floors = floorsOf(tower);
    const auto found = std::ranges::find(floors, floorTransform, &FloorData::floorTransform);
    if (found != floors.end()) return {tower, static_cast<int>(found - floors.begin())};
  }
  return kNoFloor;
}

ObjectRef LoadMapController::getPosParent(ObjectRef floorTrasform, FloorPosType posType) {
  return FloorView(floorTrasform).anchor(posType);
}

// A -1 for the new tower or floor takes the entry off the board: its data is dropped and its
// object is parked under draftPos.
void LoadMapController::objectDataChangeFloor(const FloorChange& change) {
  try {
    const bool staysOnBoard = change.newFloorId.tower != -1 && change.newFloorId.floor != -1;
    // Looked up before the entry is taken, so that a bad index throws while the entry is still in
    // its old slot. Taking it changes only a floor's entries, so the pointer stays good.
    FloorData* const destination = staysOnBoard ? &floorAt(change.newFloorId) : nullptr;
    const auto entry = takeEntry(floorAt(change.oldFloorId).floorPosDatas, change.oldFloorPosType);
    if (!entry) return;
    if (destination) return putEntry(*entry, *destination, change.newFloorPosType);

    const ObjectRef object = entry->posDataObject.objectTransform;
    object->setParent(draftPos);
    if (change.isDisable) {
      UIController::instance->delaySetActive(object, change.timeDelayDisable, false);
    }
  } catch (const std::exception& error) {
    Log::error("objectDataChangeFloor {}", error.what());
  }
}

// Without a value for hideAfter the object stays active; a value of 0 still has it hidden.
void LoadMapController::releaseSlot(FloorId floor, const FloorPosData& slot,
                                    std::optional<float> hideAfter) {
  objectDataChangeFloor({.oldFloorId = floor,
                         .oldFloorPosType = slot.posType,
                         .isDisable = hideAfter.has_value(),
                         .timeDelayDisable = hideAfter.value_or(0)});
}

void LoadMapController::setNativeAdsIngame() {
  // The panels are read when the timer fires, so one that opens in the meantime counts.
  const auto refresh = [] {
    GameplayController& game = *GameplayController::instance;
    game.showHideNativeIngame(!game.winPanel->isActive() && !game.losePanel->isActive());
  };
  after(0.1f, refresh, levelScope);
}

bool LoadMapController::hasRoomForAd(ObjectRef adBoard) {
  using enum StaticKeyEnum::FloorPosTypeEnum::FloorPosType;
  const FloorView floor = FloorView::under(adBoard);
  return !floor.occupant(PosLeft) && !floor.occupant(PosRight) && !floor.occupant(PosLastRight);
}

}  // namespace game
