#pragma once

#include <string_view>

namespace ZepToolKit {

/// The layers and tags that the toolkit knows by name.
struct PhysicsHelper {
  static constexpr int LAYER_DEFAULT = 0;
  static constexpr int LAYER_LAND = -1;  ///< This game has no such layer.

  static constexpr std::string_view TAG_PLAYER = "Player";
  static constexpr std::string_view TAG_NURSE = "Nurse";
  static constexpr std::string_view TAG_VISITOR = "Visitor";

  /// The layers are known at compile time, so there is nothing to look up.
  static void Init() {}
};

}  // namespace ZepToolKit
