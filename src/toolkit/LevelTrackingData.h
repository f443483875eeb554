#pragma once

#include "engine/core/Enum.h"

#include <string_view>

namespace game {

NAMED_ENUM(LevelTrackingId, None, Campaign);

/// The game's own counters for one level, named as analytics names them.
struct LevelTrackingData {
  void resetValue() { *this = {.levelTrackingId = levelTrackingId}; }
  /// Adds to the field of exactly that name, if there is one. Only the revenue keeps a fraction.
  void changeValue(std::string_view nameVariable, double valueChange);
  void printData() const;

  LevelTrackingId levelTrackingId = LevelTrackingId::None;
  int resource_in = 0;
  int resource_out = 0;
  int resource_in_type_2 = 0;
  int resource_out_type_2 = 0;
  int play_time = 0;
  int inter_show = 0;
  int video_reward = 0;
  int banner_show = 0;
  int native_show = 0;
  int mrec_show = 0;
  int aoa_show = 0;
  float revenue_in_level = 0;
};

}  // namespace game
