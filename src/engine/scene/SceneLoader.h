#pragma once

#include "engine/scene/Scenes.h"

#include <deque>
#include <map>

namespace engine {

/// The state behind Scenes. Loads are served one after another.
class SceneLoader final {
 public:
  enum class Mode { Replace, Add, ReplaceInBackground };

  void define(SceneDef scene);
  std::shared_ptr<SceneLoad> request(std::string_view name, Mode mode);

  /// One frame's share of the work.
  void advance();

 private:
  struct Request {
    SceneDef scene;
    Mode mode;
    std::shared_ptr<SceneLoad> load;
    ObjectRef root;
    std::size_t stepsDone = 0;

    bool isBuilt() const { return stepsDone == scene.steps.size(); }
  };

  /// Whether the request is finished with.
  bool serve(Request& request);
  static void buildStep(Request& request);
  void activate(const Request& request);

  std::map<std::string, SceneDef, std::less<>> scenes_;
  std::deque<Request> requests_;
  std::vector<ObjectRef> addedScenes_;
};

}  // namespace engine
