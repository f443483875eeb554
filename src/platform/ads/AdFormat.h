#pragma once

#include <array>
#include <cstddef>

namespace platform {

/// The ads that take the whole screen.
enum class AdFormat { Interstitial, Rewarded, AppOpen };

inline constexpr std::array kAdFormats{AdFormat::Interstitial, AdFormat::Rewarded,
                                       AdFormat::AppOpen};

/// One `T` for each full-screen format, in the order of the enumeration.
template <class T>
struct PerAdFormat : std::array<T, kAdFormats.size()> {
  constexpr T& operator[](AdFormat format) { return this->at(static_cast<std::size_t>(format)); }
  constexpr const T& operator[](AdFormat format) const {
    return this->at(static_cast<std::size_t>(format));
  }
};

enum class BannerEdge { Top, Bottom };

}  // namespace platform
