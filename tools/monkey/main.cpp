// outnumber-monkey FIRST_SEED LAST_SEED MINUTES
//
// Lets a monkey play for that many minutes of game time with each seed. At the first fault it
// prints the last commands and the state, saves a picture, and fails.

#include "app/Numbers.h"
#include "monkey/Monkey.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

void explain(monkey::Monkey& monkey, int seed, const char* fault) {
  constexpr int kCommandsShown = 160;
  fmt::print("seed {}: {}, after {:.0f} s\n", seed, fault, monkey.tally().seconds);
  const auto& script = monkey.script();
  fmt::print("launched with {}\n", script.front());
  const auto skipped = std::max<std::ptrdiff_t>(1, std::ssize(script) - kCommandsShown);
  for (auto line = script.begin() + skipped; line != script.end(); ++line)
    fmt::print("{}; ", *line);
  if (!monkey.driver) return;
  fmt::print("\n{}\n", monkey.driver->answer(fmt::format("shot monkey-{}.png", seed)).dump());
}

bool survives(int seed, double minutes) {
  monkey::Monkey monkey(seed);
  try {
    monkey.play(minutes * 60);
  } catch (const std::exception& fault) {
    explain(monkey, seed, fault.what());
    return false;
  }
  const monkey::Tally& tally = monkey.tally();
  fmt::print("seed {}: {:.0f} s, {} commands, {} launches, {} wins, {} losses, {} ads\n", seed,
             tally.seconds, tally.commands, tally.launches, tally.wins, tally.losses, tally.ads);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const auto argument = [&](int i) { return app::parseNumber<int>(i < argc ? argv[i] : ""); };
  if (argc != 4 || !argument(1) || !argument(2) || !argument(3)) {
    fmt::print(stderr, "usage: outnumber-monkey FIRST_SEED LAST_SEED MINUTES\n");
    return 2;
  }
  for (int seed = *argument(1); seed <= *argument(2); ++seed) {
    if (!survives(seed, *argument(3))) return 1;
  }
  return 0;
}
