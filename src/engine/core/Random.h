#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers on every machine.
class RandomStream final {
 public:
  explicit RandomStream(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  /// From `low` up to but not including `high`; `low` when that range is empty.
  int range(int low, int high);
  /// From `low` to `high`, both included.
  float range(float low, float high);

 private:
  std::uint64_t state_;
};

/// The game's own stream, seeded at launch. Drawing must not use it: a run is the same whether or
/// not it is drawn.
struct Random {
  static int range(int low, int high);
  static float range(float low, float high);
};

}  // namespace engine
