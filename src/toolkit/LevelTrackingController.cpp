/*
 * Keeps a list of per-level counter records and a pointer to the current one, to which all changes
 * are added. Choose a record with changeLevelTrackingData when a level begins; until then, changes
 * land in the blank starting record.
 */
#include "toolkit/LevelTrackingController.h"

namespace game {

void LevelTrackingController::whenCreated() {
  if (!instance) instance = this;
  init();
}

void LevelTrackingController::init() {
  // Replaces the whole list but leaves the current pointer alone, so a record chosen earlier stays
  // alive and in use until the next choice.
  levelTrackingDatas = {std::make_shared<LevelTrackingData>(
      LevelTrackingData{.levelTrackingId = LevelTrackingId::Campaign})};
}

void LevelTrackingController::changeLevelTrackingData(LevelTrackingId levelTrackingId) {
  for (const auto& record : levelTrackingDatas) {
    if (record->levelTrackingId != levelTrackingId) continue;
    // Resetting keeps the record's id, so it can be found again. The list and the current pointer
    // share this one object.
    record->resetValue();
    levelTrackingDataCurrent = record;
    return;
  }
}

void LevelTrackingController::changeValueLevelTracking(std::string_view nameVariable,
                                                       double valueChange) {
  levelTrackingDataCurrent->changeValue(nameVariable, valueChange);
}

}  // namespace game
