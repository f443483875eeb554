// outnumber-flat LEVELS [SEED]
//
// Lets the monkey play that many levels in one launch, and samples what the game holds each time a
// board is built: live objects, sequences with delayed calls, tweens, and the memory in use. Fails
// unless the last levels hold no more than the early ones, once the first have warmed the caches.

#include "app/Numbers.h"
#include "app/Observation.h"
#include "monkey/Monkey.h"

#include <fmt/core.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <numeric>

namespace {

constexpr int kWarmUp = 10;        // levels
constexpr double kMostHours = 48;  // of game time

struct Sample {
  std::array<double, 5> values;  // in the order of kMeasures
};

/// What the mean of the last levels may exceed that of the early ones by. A leak of one object, a
/// few kilobytes or one sequence a level goes beyond it.
struct Measure {
  const char* name;
  double factor;
  double extra;
};
constexpr std::array<Measure, 5> kMeasures{{{"objects", 1.01, 0},
                                            {"sequences", 1, 2},
                                            {"tweens", 1, 2},
                                            {"heap bytes", 1, 1 << 20},
                                            {"resident bytes", 1.05, 0}}};

double residentBytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * sysconf(_SC_PAGESIZE);
}

Sample sample(const app::Driver& driver) {
  const nlohmann::ordered_json stats = driver.state()["stats"];
  return {{stats["objects"].get<double>(), stats["sequences"].get<double>(),
           stats["tweens"].get<double>(),
           static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd), residentBytes()}};
}

double mean(const std::vector<Sample>& samples, std::size_t from, std::size_t to, int value) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += samples[i].values[value];
  return sum / static_cast<double>(to - from);
}

double most(const std::vector<Sample>& samples, int value) {
  return std::ranges::max(samples, {}, [value](const Sample& s) { return s.values[value]; })
      .values[value];
}

}  // namespace

int main(int argc, char** argv) {
  const auto levels = app::parseNumber<int>(argc > 1 ? argv[1] : "");
  const auto seed = app::parseNumber<int>(argc > 2 ? argv[2] : "1");
  if (argc < 2 || argc > 3 || !levels || *levels < 4 * kWarmUp || !seed) {
    fmt::print(stderr, "usage: outnumber-flat LEVELS [SEED], with at least {} levels\n",
               4 * kWarmUp);
    return 2;
  }
  monkey::Monkey monkey(*seed);
  monkey.staysLaunched = true;
  std::vector<Sample> samples;
  try {
    monkey.relaunch();
    for (bool wasInLevel = false; std::ssize(samples) < *levels;) {
      monkey.act();
      const bool isInLevel = !app::observe::level().is_null();
      if (isInLevel && !wasInLevel) samples.push_back(sample(*monkey.driver));
      wasInLevel = isInLevel;
      if (monkey.tally().seconds > kMostHours * 3600) {
        throw std::runtime_error(fmt::format("only {} levels were played", samples.size()));
      }
    }
  } catch (const std::exception& fault) {
    fmt::print("{}, after {:.0f} s\n", fault.what(), monkey.tally().seconds);
    return 1;
  }

  // The early window starts after the warm-up and is as long as the last one.
  const std::size_t window = samples.size() / 4;
  const std::size_t last = samples.size() - window;
  const monkey::Tally& tally = monkey.tally();
  fmt::print("{} levels ({} won, {} lost) in {:.1f} h of game time\n", samples.size(), tally.wins,
             tally.losses, tally.seconds / 3600);
  bool isFlat = true;
  for (int value = 0; const Measure& measure : kMeasures) {
    const double early = mean(samples, kWarmUp, kWarmUp + window, value);
    const double late = mean(samples, last, samples.size(), value);
    const bool holds = late <= early * measure.factor + measure.extra;
    isFlat = isFlat && holds;
    fmt::print(
        "{:>14}: first {:.0f}; levels {}-{} {:.0f} on average, the last {} {:.0f}; most {:.0f}{}\n",
        measure.name, samples.front().values[value], kWarmUp + 1, kWarmUp + window, early, window,
        late, most(samples, value), holds ? "" : "  GROWS");
    ++value;
  }
  return isFlat ? 0 : 1;
}
