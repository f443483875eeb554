// The whole game, launched as a player launches it, beside the bare-GL yardstick.

#include "BareGl.h"
#include "Session.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

/// The frames of a menu, a panel or a level at rest, each drawn and finished. The ratio is to stay
/// within 1.4.
void compareFrames(benchmark::State& state, Session& session) {
  compareWithBareGl(state, [&] { session.driver().frame(); });
  state.counters["draw_calls"] = session.driver().display().drawCalls();
  state.counters["objects"] = static_cast<double>(session.driver().game().engine.stats().objects);
}

void menuFrame(benchmark::State& state) {
  Session session({.draws = true});
  session.toMenu();
  compareFrames(state, session);
}
BENCHMARK(menuFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

void shopFrame(benchmark::State& state) {
  Session session({.draws = true});
  session.toMenu();
  session.tap("open:shopPanel");
  session.run(1);  // until it has opened
  compareFrames(state, session);
}
BENCHMARK(shopFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

/// At rest, then while the hero beats the first enemy of the next tower and takes its number.
void levelFrame(benchmark::State& state, const char* level, bool fighting) {
  Session session({.level = level, .draws = true});
  session.toLevel();
  if (fighting) session.startFight();
  compareFrames(state, session);
}
/// Registers a level's frame at rest and in a fight, which takes about three seconds.
int measureLevel(const std::string& name, const char* level) {
  constexpr int restFrames = 600;
  constexpr int fightFrames = 180;
  benchmark::RegisterBenchmark(("levelFrame/" + name).c_str(), levelFrame, level, false)
      ->Iterations(restFrames)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("levelFrame/" + name + "Fight").c_str(), levelFrame, level, true)
      ->Iterations(fightFrames)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  return 0;
}
// The crowded level is made up; the others are the busiest shipped ones, with the most towers,
// floors and things on them.
[[maybe_unused]] const int measured = measureLevel("crowded", Session::crowdedLevel) +
                                      measureLevel("campaign108", "levels/campaign/108.json") +
                                      measureLevel("challenge10", "levels/challenge/10.json");

/// Game time over the wall-clock time it took, with nothing drawn: the menu, then the crowded level
/// from the play button to its first fight and beyond. It is to stay at 200 or more.
void undrawnSpeed(benchmark::State& state) {
  double gameSeconds = 0;
  double wallSeconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    Session session({.level = Session::crowdedLevel});
    session.toMenu();
    const double began = engine::Time::realNow();
    const auto wallBegan = Clock::now();
    session.run(5);
    session.tap("tapPlay");
    session.settle();
    session.startFight();
    session.settle();
    session.run(5);
    gameSeconds += engine::Time::realNow() - began;
    wallSeconds += std::chrono::duration<double>(Clock::now() - wallBegan).count();
  }
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = gameSeconds / wallSeconds;
}
BENCHMARK(undrawnSpeed)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The longest frame between the play button and the first input, undrawn and drawn: building the
/// board falls in it. It is to fit in one frame at 60 Hz, 16.7 ms.
void levelBuild(benchmark::State& state, bool draws) {
  std::vector<double> longest;
  for ([[maybe_unused]] auto iteration : state) {
    Session session({.level = Session::crowdedLevel, .draws = draws});
    session.toMenu();
    session.tap("tapPlay");
    double worst = 0;
    while (!session.takesInput()) {
      const auto began = Clock::now();
      session.driver().frame();
      worst = std::max(worst, std::chrono::duration<double>(Clock::now() - began).count());
    }
    longest.push_back(worst);
  }
  std::ranges::sort(longest);
  state.counters["longest_frame_ms"] = longest[longest.size() / 2] * 1000;
  state.counters["worst_of_runs_ms"] = longest.back() * 1000;
}
BENCHMARK_CAPTURE(levelBuild, undrawn, false)
    ->Iterations(9)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(levelBuild, drawn, true)
    ->Iterations(9)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
