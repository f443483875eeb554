#pragma once

#include <cstdint>
#include <string>

namespace ZepToolKit {

/// A setting that can replace a value, or leave it alone.
template <class T>
struct ToggleType {
  T Handle(T value) const { return enabled ? newValue : value; }

  bool enabled = false;
  T newValue{};
};

using BoolToggle = ToggleType<bool>;
using IntToggle = ToggleType<std::int32_t>;
using LongToggle = ToggleType<std::int64_t>;
using FloatToggle = ToggleType<float>;
using DoubleToggle = ToggleType<double>;
using StringToggle = ToggleType<std::string>;

}  // namespace ZepToolKit
