/*
 * Picks a value of a named enum from its list of values, either the first one or one drawn at
 * random.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Random.h"

namespace ZepToolKit {

struct EnumUtils {
  template <engine::NamedEnum T>
  static constexpr T GetDefaultEnum() {
    return engine::enumValues<T>().front();
  }

  template <engine::NamedEnum T>
  static T GetRandomEnum() {
    constexpr auto values = engine::enumValues<T>();
    return values[engine::Random::range(0, static_cast<int>(values.size()))];
  }
};

}  // namespace ZepToolKit
