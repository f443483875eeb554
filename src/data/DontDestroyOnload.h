#pragma once

#include "data/Prelude.h"

#include <vector>

namespace game {

/// The root that outlives every scene.
class DontDestroyOnload final : public Component {
 public:
  static inline Ref<DontDestroyOnload> instance;

  /// The saved index of the next campaign level; never negative. Change it with saveLevel().
  int level = 0;
  Vec2 defaultScreen;  ///< Pixels, at launch.
  float currentRateScreen = 1;
  bool isCheckFPS = false;

  void saveLevel(int index);
  void advanceLevel() { saveLevel(saturate(level + 1LL)); }

  /// After `delay` seconds, lowers the resolution in steps for as long as the frame rate is poor.
  void checkFPSDefault(float delay);
  static std::vector<float> getRateScaleResolution();

 private:
  void whenCreated() override;
  void whenStarted() override;
  Sequence adaptResolution(float delay);
  Sequence lowerResolution();
  Sequence measureFrameRate();

  float frameRate_ = 0;
};

}  // namespace game
