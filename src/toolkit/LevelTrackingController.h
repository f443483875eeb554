#pragma once

#include "data/Prelude.h"
#include "toolkit/LevelTrackingData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

/// Holds the counters that a level adds to the toolkit's record when it ends.
class LevelTrackingController final : public Component {
 public:
  static inline Ref<LevelTrackingController> instance;

  void init();
  /// Makes that record the current one, and clears it. An unknown id changes nothing.
  void changeLevelTrackingData(LevelTrackingId levelTrackingId);
  void changeValueLevelTracking(std::string_view nameVariable, double valueChange);

  std::vector<std::shared_ptr<LevelTrackingData>> levelTrackingDatas;
  /// Never null. It starts as a blank record that is not in the list.
  std::shared_ptr<LevelTrackingData> levelTrackingDataCurrent =
      std::make_shared<LevelTrackingData>();

 private:
  void whenCreated() override;
};

}  // namespace game
