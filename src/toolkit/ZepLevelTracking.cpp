/*
 * Fills one LevelEvent between a level's start and its end, and hands this object to ZepAnalytics
 * at both points. The first-time answers come from marks in the preferences, so they hold across
 * runs.
 */
#include "toolkit/ZepLevelTracking.h"

#include "toolkit/IgnoringFailure.h"
#include "toolkit/ZepAnalytics.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepFirebaseData.h"

namespace ZepToolKit {

Ref<ZepLevelTracking> ZepLevelTracking::Instance() { return ZepFirebase::LevelTracking(); }

void ZepLevelTracking::LogLevelStart(int levelNumber, LevelTrackingMode mode, int amount,
                                     int amountType2) {
  timeStartLevel = Time::now();
  eventLevelPlay = LevelEvent{.levelName = fmt::format("level_{}", levelNumber),
                              .levelMode = nameOf(mode),
                              .resourceAmount = amount,
                              .resourceAmountType2 = amountType2};
  ignoringFailure([this] { ZepFirebase::Analytics()->LevelStartEvent(*this); });
}

void ZepLevelTracking::LogLevelEnd(LevelTrackingResult levelResult) {
  // A blank record has an empty name, so a second end without a new start sends nothing. The test
  // for a record comes first because levelName() throws without one.
  if (!eventLevelPlay || levelName().empty()) return;
  result() = static_cast<int>(levelResult);
  playTime() = static_cast<int>(Time::now() - timeStartLevel);
  ignoringFailure([this] { ZepFirebase::Analytics()->LevelEndEvent(*this); });
  RefreshLevelEvent();
}

bool ZepLevelTracking::isFirstTimeStart() { return markFirstTime("FirstTimeStart"); }

bool ZepLevelTracking::isFirstTimeEnd() { return markFirstTime("FirstTimeEnd"); }

// A loss returns 0 before markFirstTime is reached, so it leaves no mark. The first win sets the
// mark and gives 0; the next win finds it and gives 1.
int ZepLevelTracking::isWin() {
  const bool isLoss = result() == static_cast<int>(LevelTrackingResult::lose);
  return isLoss || markFirstTime("result") ? 0 : 1;
}

// The mode is part of the key, so level_3 has separate marks in each mode.
bool ZepLevelTracking::markFirstTime(const std::string& what) {
  return ZepFirebaseData::markFirstTime(levelName() + levelMode() + what);
}

}  // namespace ZepToolKit
