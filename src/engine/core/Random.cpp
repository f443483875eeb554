/*
 * Generates numbers by stepping a 64-bit counter and scrambling a copy of it; the ranges are cut
 * from that output, and Random draws from one shared stream.
 */
#include "engine/core/Random.h"

#include "engine/core/Services.h"

namespace engine {

std::uint64_t RandomStream::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

int RandomStream::range(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the distance between two ints can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float RandomStream::range(float low, float high) {
  constexpr float largest = (1 << 24) - 1;
  // Keeps the top 24 bits, which a float holds exactly; dividing by the largest such number lets
  // the fraction reach 1.
  return low + (high - low) * (static_cast<float>(next() >> 40) / largest);
}

int Random::range(int low, int high) { return service<RandomStream>().range(low, high); }

float Random::range(float low, float high) { return service<RandomStream>().range(low, high); }

}  // namespace engine
