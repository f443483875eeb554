#pragma once

#include "platform/local/ads/LocalAdmob.h"
#include "platform/local/ads/LocalConsent.h"
#include "platform/local/ads/LocalMax.h"

#include <filesystem>
#include <string>

namespace platform {

/// Installs the two local ad networks and the consent service in the running engine.
class LocalAds final {
 public:
  explicit LocalAds(const std::filesystem::path& dataFolder);

  /// For both networks.
  void setMode(AdMode mode) { admob.mode = max.mode = mode; }
  /// "Interstitial", "Rewarded" or "AppOpen" while such an ad is up, else the empty text.
  std::string fullScreenAd() const;

  LocalAdmob& admob;
  LocalMax& max;
  LocalConsent& consent;
};

}  // namespace platform
