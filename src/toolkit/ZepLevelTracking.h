#pragma once

#include "data/Prelude.h"
#include "toolkit/LevelEvent.h"
#include "toolkit/TrackingNames.h"

#include <optional>
#include <string>

namespace ZepToolKit {

/// Keeps the record of the level being played, and reports it as the level starts and ends.
class ZepLevelTracking final : public Component {
 public:
  /// Empty until `ZepFirebase::Initialize` has run.
  static Ref<ZepLevelTracking> Instance();

  /// `levelNumber` counts from 1. A record that is still open is dropped unreported.
  void LogLevelStart(int levelNumber, LevelTrackingMode mode, int amount, int amountType2);
  /// Reports nothing unless a level has been started since the last end.
  void LogLevelEnd(LevelTrackingResult levelResult);

  /// Empty until the first start. After an end it is a blank record, which is never sent.
  std::optional<LevelEvent> eventLevelPlay;

  // The record's fields, to read or write. Each throws while there is no record.

  std::string& levelName() { return record().levelName; }
  std::string& levelMode() { return record().levelMode; }
  int& resourceAmount() { return record().resourceAmount; }
  int& resourceAmountType2() { return record().resourceAmountType2; }
  int& resourceIn() { return record().resourceIn; }
  int& resourceOut() { return record().resourceOut; }
  int& resourceInType2() { return record().resourceInType2; }
  int& resourceOutType2() { return record().resourceOutType2; }
  int& result() { return record().result; }
  int& playTime() { return record().playTime; }
  int& interShow() { return record().interShow; }
  int& videoReward() { return record().videoReward; }
  int& bannerShow() { return record().bannerShow; }
  int& nativeShow() { return record().nativeShow; }
  int& mrecShow() { return record().mrecShow; }
  int& aoaShow() { return record().aoaShow; }
  double& revenueInLevel() { return record().revenueInLevel; }

  // Asking marks the level in the preferences, so each is asked once for an event.

  bool isFirstTimeStart();
  bool isFirstTimeEnd();
  /// 1 for a win of a level that was won before, so 0 for its first win.
  int isWin();

 private:
  LevelEvent& record() { return eventLevelPlay.value(); }
  void RefreshLevelEvent() { eventLevelPlay = LevelEvent(); }
  bool markFirstTime(const std::string& what);

  double timeStartLevel = 0;  ///< Game time.
};

}  // namespace ZepToolKit
