/*
 * A plain colour value with conversion from hex and channel-by-channel tinting, usable in constant
 * expressions.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Channels run from 0 to 1 and are not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
    // Shifting before masking picks out one byte: 0xFF8000 gives 1, about 0.5 and 0.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
