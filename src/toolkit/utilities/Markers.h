#pragma once

#include <string>

namespace ZepToolKit {

/// Marks something as needing the colour of that name.
struct RequireColorAttribute {
  std::string name;
};

/// An order of ad types. It has no fields: the order itself is kept by `AdOrder`.
struct AdTypeOrder {};

}  // namespace ZepToolKit
