/*
 * Queues scene loads and works on the front request each time advance() is called. A request gets
 * a dormant root, runs its build steps on that root, waits until activation is allowed, and then
 * either replaces the loaded scenes or joins them. The caller and the queue share one SceneLoad:
 * progress goes out through it, and permission to activate comes in.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Errors.h"
#include "engine/core/Services.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
constexpr float builtProgress = 0.9f;
}

void SceneLoader::define(SceneDef scene) {
  SceneDef& slot = scenes_[scene.name];
  slot = std::move(scene);
}

std::shared_ptr<SceneLoad> SceneLoader::request(std::string_view name, Mode mode) {
  const auto found = scenes_.find(name);
  if (found == scenes_.end()) throw std::logic_error("no scene is named " + std::string(name));
  // The definition is copied, so defining the name again does not change a load that is already
  // queued.
  requests_.push_back({found->second, mode, std::make_shared<SceneLoad>()});
  return requests_.back().load;
}

void SceneLoader::advance() {
  if (requests_.empty()) return;
  Request& request = requests_.front();
  try {
    // An unfinished or held-back request stays at the front, and those behind it wait.
    if (!serve(request)) return;
  } catch (const AssetError&) {
    // The scene can never be built, and going on would leave the player on a loading screen.
    World::destroyNow(*request.root);
    // Removed before the rethrow, or the next advance() would serve the failed request again.
    requests_.pop_front();
    throw;
  } catch (...) {
    Errors::reportCurrent("loading the scene " + request.scene.name);
    World::destroyNow(*request.root);
  }
  requests_.pop_front();
}

bool SceneLoader::serve(Request& request) {
  if (!request.root) {
    World& world = service<World>();
    request.root = world.create(request.scene.name, world.root(), World::Birth::Dormant);
  }
  // The call that runs the last step also returns here, so a scene of three steps is activated on
  // the fourth call at the earliest.
  if (request.mode == Mode::ReplaceInBackground && !request.isBuilt()) {
    buildStep(request);
    return false;
  }
  while (!request.isBuilt()) buildStep(request);
  // A scene without steps counts as built at once and never passes through buildStep(), so its
  // progress is set here.
  request.load->progress = builtProgress;
  if (!request.load->allowActivation) return false;
  activate(request);
  return true;
}

void SceneLoader::buildStep(Request& request) {
  request.scene.steps[request.stepsDone++](request.root);
  // The first of four steps brings progress to 0.9 * 1/4 = 0.225.
  request.load->progress = builtProgress * (static_cast<float>(request.stepsDone) /
                                            static_cast<float>(request.scene.steps.size()));
}

void SceneLoader::activate(const Request& request) {
  if (request.mode == Mode::Add) {
    addedScenes_.push_back(request.root);
  } else {
    // The old scene goes first, so that the new one's singletons find their places empty.
    World& world = service<World>();
    // The list is emptied before anything is destroyed. An added scene that is already gone leaves
    // an empty handle, which is skipped.
    for (const ObjectRef added : std::exchange(addedScenes_, {})) {
      if (added) World::destroyNow(*added);
    }
    World::destroyNow(*world.activeScene);
    world.activeScene = request.root;
  }
  *request.load = {.progress = 1, .isDone = true};
  // Waking comes last, so that components that come to life find activeScene and the load's state
  // up to date.
  World::wake(*request.root);
}

void Scenes::define(SceneDef scene) { service<SceneLoader>().define(std::move(scene)); }

void Scenes::load(std::string_view name) {
  service<SceneLoader>().request(name, SceneLoader::Mode::Replace);
}

void Scenes::loadAdditive(std::string_view name) {
  service<SceneLoader>().request(name, SceneLoader::Mode::Add);
}

std::shared_ptr<SceneLoad> Scenes::loadInBackground(std::string_view name) {
  return service<SceneLoader>().request(name, SceneLoader::Mode::ReplaceInBackground);
}

const std::string& Scenes::activeName() { return service<World>().activeScene->name; }

Object& Scenes::root() { return service<World>().root(); }

}  // namespace engine
