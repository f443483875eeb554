#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named line of world points, laid out in a scene for Tween::moveAlong.
class TweenPath final : public Component {
 public:
  std::string pathName;
  std::vector<Vec3> points;

  /// The points of the active path of that name; none if there is no such path.
  static std::vector<Vec3> find(std::string_view name);
};

}  // namespace engine
