#pragma once

#include <filesystem>

namespace engine {

/// The service that points Assets somewhere other than beside the program.
struct AssetFolder {
  std::filesystem::path path;
};

}  // namespace engine
