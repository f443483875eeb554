#pragma once

#include <string_view>

namespace ZepToolKit {

/// Where the toolkit's debug lines would reach the screen. Players never see them, so it drops
/// them; the log has the same lines.
struct ScreenWriter {
  static void Write(std::string_view /*message*/) {}
};

}  // namespace ZepToolKit
