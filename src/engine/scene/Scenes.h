#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SceneDef {
  std::string name;
  /// Each adds to the scene's root, in order; a later one reaches what came before with
  /// Node::find(). A background load runs one for each frame.
  std::vector<std::function<void(Node)>> steps;
};

/// A scene on its way in.
struct SceneLoad {
  /// Rises to 0.9 as the scene is built, and is 1 once it has been activated.
  float progress = 0;
  bool isDone = false;
  /// While false, the built scene is held back.
  bool allowActivation = true;
};

/// Scenes change between frames. Asking for one that was not defined throws.
struct Scenes {
  static void define(SceneDef scene);

  /// Replaces every loaded scene; persistent objects stay.
  static void load(std::string_view name);
  static void loadAdditive(std::string_view name);
  /// As load(), over several frames.
  static std::shared_ptr<SceneLoad> loadInBackground(std::string_view name);

  static const std::string& activeName();
  /// The parent of the persistent root and of every scene's root.
  static Object& root();

  /// The first `T` on an active object, anywhere.
  template <class T>
  static Ref<T> find() {
    return root().getInChildren<T>();
  }
};

}  // namespace engine
