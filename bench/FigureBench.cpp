#include "scenes/cast/Rigs.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/scene/Prefab.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// A frame of twenty idling fighters: as the undrawn game runs it, and posed as for drawing.
void twentyFighters(benchmark::State& state, bool posed) {
  Engine app;
  const Prefab fighter{"Fighter", [](Node node) {
                         addFigure(node, {.rig = "enemies/Stick_Hammer", .ragdoll = true});
                       }};
  std::vector<Ref<Animator>> animators(20);
  for (Ref<Animator>& animator : animators) animator = instantiate(fighter)->get<Animator>();

  for ([[maybe_unused]] auto iteration : state) {
    app.step(1.0 / 60);
    if (!posed) continue;
    for (const Ref<Animator> animator : animators) animator->pose();
  }
}
BENCHMARK_CAPTURE(twentyFighters, undrawn, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(twentyFighters, posed, true)->Unit(benchmark::kMicrosecond);

/// A launch that reads and checks every character's rig.
void loadCast(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const Engine app;
    scenes::checkCast();
  }
}
BENCHMARK(loadCast)->Unit(benchmark::kMillisecond);

}  // namespace
