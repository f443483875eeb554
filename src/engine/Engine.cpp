/*
 * Starts the engine, runs its frames and shuts it down. The constructor provides the services
 * through which the rest of the engine finds its parts, step() calls them in a fixed order, and
 * the destructor takes the scene apart while they still exist. Within a frame, physics comes
 * first, then game logic, animation, drawing and the removal of objects. Later passes rely on what
 * earlier ones have done, so the order of the calls matters.
 */
#include "engine/Engine.h"

#include "engine/assets/AssetFolder.h"
#include "engine/core/ApplicationState.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/ServiceList.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/sequence/Scheduler.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

template <class T, class... Arguments>
void install(Arguments&&... arguments) {
  provide<T>(std::make_shared<T>(std::forward<Arguments>(arguments)...));
}

// Fixed updates come before the simulation, so what they set acts in this same step, and the
// sequences waiting for the step resume once its results are in. A frame may run several steps or
// none.
void runPhysicsStep() {
  service<World>().runFixedUpdates();
  ServiceList::forEachSystem([](System& system) { system.simulate(Time::physicsStep); });
  service<Scheduler>().resumeAfterPhysicsStep();
}

}  // namespace

Engine::Engine(const EngineDef& def) {
  // Either service alone does not count as a running engine. It is dropped by the clear() below.
  if (findService<Prefs>() && findService<World>()) {
    throw std::logic_error("an engine is already running");
  }
  ServiceList::clear();
  ++detail::launchCount;

  // These end last, in the reverse of this order, so every other service can rely on them.
  install<Prefs>(def.prefsFile.empty() ? ":memory:" : def.prefsFile.string());
  if (!def.assets.empty()) install<AssetFolder>(AssetFolder{def.assets});
  install<RandomStream>(def.seed);
  install<ApplicationState>();
  install<Clock>();
  install<InputQueue>();
  install<World>();
  install<Scheduler>();
  install<TweenRunner>();
  install<SceneLoader>();
  Screen::resize(def.screenWidth, def.screenHeight);
  if (def.date) Time::setUnixTime(*def.date);
}

Engine::~Engine() {
  World& world = service<World>();
  // Raised before the components are told, so that they can already see it when they are called.
  service<ApplicationState>().quitting = true;
  world.tellQuitting();

  // Scenes rely on persistent objects as they go, so those are the last.
  const std::vector<ObjectRef> roots = world.root().children();
  // The loop walks a copy, because destroying a root changes the list of children.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    World::destroyNow(**root);
    // Once the active scene is gone, the persistent root stands in, so the teardown that follows
    // still finds one.
    if (!world.activeScene) world.activeScene = world.persistentRoot();
  }
  // After the teardown, to include what components store as they go, and before clear(), which
  // ends the preferences.
  prefs().checkpoint();
  ServiceList::clear();
  Log::written().clear();
}

void Engine::step(double realSeconds, const Action& draw) {
  Clock& clock = service<Clock>();
  const ApplicationState& state = service<ApplicationState>();
  if (state.paused) {
    clock.realNow += realSeconds;
    return;
  }
  World& world = service<World>();
  Scheduler& scheduler = service<Scheduler>();

  clock.beginFrame(realSeconds, !state.covered);
  service<InputQueue>().beginFrame();
  ServiceList::forEachSystem([](System& system) { system.beginFrame(); });
  while (clock.takePhysicsStep()) runPhysicsStep();
  // Ahead of the starts and updates, so that a scene brought in here can take part in this frame.
  service<SceneLoader>().advance();
  world.runStarts();
  world.runUpdates();
  scheduler.resumeTimed();
  service<TweenRunner>().advance();
  // Before the late updates, so that they find the animation already moved on to this frame.
  ServiceList::forEachSystem([&clock](System& system) { system.animate(clock.delta); });
  world.runLateUpdates();
  if (draw) draw();
  scheduler.resumeAtEndOfFrame();
  // Doomed objects stay until here, so that the passes above can finish with them.
  world.destroyDoomed();
}

void Engine::setPaused(bool paused) {
  // exchange() stores the new value and gives the old one, so a repeated call tells nobody twice.
  if (std::exchange(service<ApplicationState>().paused, paused) == paused) return;
  service<World>().tellPaused(paused);
  ServiceList::forEachSystem([paused](System& system) { system.setPaused(paused); });
  // A paused mobile application may be ended without its destructor running. The components have
  // been told by now, so what they stored in response is included.
  if (paused) prefs().checkpoint();
}

void Engine::setFocused(bool focused) {
  if (std::exchange(service<ApplicationState>().focused, focused) == focused) return;
  service<World>().tellFocused(focused);
}

EngineStats Engine::stats() const {
  return {.objects = static_cast<int>(service<World>().root().hierarchy(Include::All).size()),
          .sequences = service<Scheduler>().aliveCount(),
          .tweens = service<TweenRunner>().aliveCount()};
}

}  // namespace engine
