/*
 * Names the colours that the screens share, as compile-time constants written as red, green and
 * blue bytes in hexadecimal. Some are also defaults in the kit's builders, so changing one alters
 * widgets that never mention it.
 */
#pragma once

#include "engine/core/Color.h"

namespace scenes::palette {

// Doubles as "no colour chosen" when words are printed on paper.
inline constexpr engine::Color white{};
// Outlines every label and replaces white in printed words.
inline constexpr auto ink = engine::Color::hex(0x241b3a);
inline constexpr auto blue = engine::Color::hex(0x3fa2ff);
inline constexpr auto red = engine::Color::hex(0xff5560);
inline constexpr auto green = engine::Color::hex(0x62c94a);
inline constexpr auto gold = engine::Color::hex(0xffb72b);
inline constexpr auto lemon = engine::Color::hex(0xffe066);  ///< Gold, for words.
inline constexpr auto gem = engine::Color::hex(0xff5fc1);
inline constexpr auto purple = engine::Color::hex(0x7a4be0);
inline constexpr auto lilac = engine::Color::hex(0xd9cdf5);  ///< Quiet words on a dark ground.
inline constexpr auto paper = engine::Color::hex(0xfff6e3);
inline constexpr auto night = engine::Color::hex(0x3b2f5e);
inline constexpr auto dusk = engine::Color::hex(0x65508f);  ///< Quiet words on paper.
inline constexpr auto sky = engine::Color::hex(0x3d8bf2);
inline constexpr auto horizon = engine::Color::hex(0xffe9c2);

}  // namespace scenes::palette
