#pragma once

#include <stdexcept>

namespace engine {

/// An asset is missing or malformed. The message names the file and the place in it.
class AssetError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
