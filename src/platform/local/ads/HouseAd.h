/*
 * Defines what one ad shows and a constant table of ads, from which LocalAdNetwork serves in turn.
 */
#pragma once

#include "engine/core/Color.h"

#include <array>

namespace platform {

/// An ad that the local networks serve. None of these games exists.
struct HouseAd {
  // These pointers own nothing. Those in the table point to string literals, so a copied ad stays
  // valid.
  const char* headline;
  const char* body;
  const char* callToAction;
  const char* poster;
  const char* icon;
  double starRating;
  engine::Color color;
};

// The rotation takes its index modulo the array's size, so the table may grow but must not be
// empty.
inline constexpr std::array<HouseAd, 3> kHouseAds{{
    {.headline = "Cloud Bakery",
     .body = "Cakes so light they float",
     .callToAction = "BAKE",
     .poster = "ads/bakery/poster",
     .icon = "ads/bakery/icon",
     .starRating = 4.7,
     .color = engine::Color::hex(0xe8559d)},
    {.headline = "Pond Choir",
     .body = "Teach the frogs to sing",
     .callToAction = "SING",
     .poster = "ads/pond/poster",
     .icon = "ads/pond/icon",
     .starRating = 4.8,
     .color = engine::Color::hex(0x1fa596)},
    {.headline = "Shell Sprint",
     .body = "Slow and steady loses",
     .callToAction = "RACE",
     .poster = "ads/snail/poster",
     .icon = "ads/snail/icon",
     .starRating = 4.5,
     .color = engine::Color::hex(0x3d7bf2)},
}};

}  // namespace platform
