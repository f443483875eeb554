#pragma once

#include "ads/AdEnums.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ZepToolKit {

/// The networks that may serve each type of ad. An empty list switches its type off; a name's
/// place in its list does not matter.
struct AdOrder {
  using Networks = std::vector<SupportedAdvertisers>;

  /// Nothing when the text is not a JSON object, or names a network that does not exist.
  static std::optional<AdOrder> parse(std::string_view json);

  Networks OrderBanner;
  Networks OrderInterstitial;
  Networks OrderReward;
  Networks OrderAppOpen;
  Networks OrderNative;
  Networks OrderMrec;
};

}  // namespace ZepToolKit
