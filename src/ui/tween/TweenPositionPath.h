#pragma once

#include "ui/tween/TweenEditor.h"

#include <string>

namespace game {

/// Moves its object along a path laid out in the scene.
class TweenPositionPath final : public TweenEditor {
 public:
  std::string path;  ///< The name of a TweenPath.

  void TweenPlay() override;
};

}  // namespace game
