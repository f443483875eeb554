#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// The state behind Time.
struct Clock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::uint64_t frame = 0;
  double unsimulated = 0;                  // game time that the physics steps have yet to cover
  std::optional<double> unixTimeAtLaunch;  // unset while the date is the system's

  void beginFrame(double realSeconds, bool gameTimeRuns);
  /// Whether another physics step is due in this frame; if so, it is counted as taken.
  bool takePhysicsStep();
};

/// Slack for comparing clocks, so that six frames of 1/60 s are no shorter than a wait of 0.1f.
inline constexpr double timeTolerance = 1e-5;

}  // namespace engine
