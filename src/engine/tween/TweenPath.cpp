/*
 * Looks up a path by name among those under the scene root; the first match wins and its points
 * are copied out.
 */
#include "engine/tween/TweenPath.h"

#include "engine/scene/Scenes.h"

namespace engine {

std::vector<Vec3> TweenPath::find(std::string_view name) {
  for (const Ref<TweenPath> path : Scenes::root().getAllInChildren<TweenPath>()) {
    if (path->pathName == name) return path->points;
  }
  return {};
}

}  // namespace engine
