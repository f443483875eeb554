#pragma once

#include <string>

namespace ZepToolKit {

/// What is reported of one played level. The first resource is coins and the second is gems.
struct LevelEvent {
  /// As an amount: the level has no such resource.
  static constexpr int kNoResource = -1;

  std::string levelName;
  std::string levelMode;
  int resourceAmount = 0;  ///< At the level's start, as is the next.
  int resourceAmountType2 = 0;
  bool isFirstTimeStart = false;
  bool isFirstTimeEnd = false;
  int resourceIn = 0;
  int resourceOut = 0;
  int resourceInType2 = 0;
  int resourceOutType2 = 0;
  int result = 0;  ///< A `LevelTrackingResult`.
  int isWin = 0;
  int playTime = 0;  ///< Whole seconds of game time.
  int interShow = 0;
  int videoReward = 0;
  int bannerShow = 0;
  int nativeShow = 0;
  int mrecShow = 0;
  int aoaShow = 0;
  double revenueInLevel = 0;
};

}  // namespace ZepToolKit
