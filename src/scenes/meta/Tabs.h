#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace scenes {

struct TabDef {
  std::string caption;
  engine::ObjectRef content;  ///< Shown while its tab is open.
};

inline constexpr float kTabHeight = 62;

/// A row of tabs along the top edge of `sheet`, with the first one open. Each tab holds its closed
/// look, its open look and a red dot.
engine::Node addTabs(engine::Node sheet, const std::vector<TabDef>& tabs);

}  // namespace scenes
