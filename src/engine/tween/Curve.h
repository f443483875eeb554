#pragma once

#include <vector>

namespace engine {

/// A keyframed curve: cubic between its keys, level beyond them, 0 without any.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;  // value for each unit of time
    float outSlope = 0;
  };

  std::vector<Key> keys;  // in order of time

  /// From (0, `from`) to (1, `to`).
  static Curve linear(float from = 0, float to = 1);
  static Curve smooth(float from = 0, float to = 1);

  float evaluate(float time) const;
};

}  // namespace engine
