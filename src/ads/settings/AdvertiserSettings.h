#pragma once

#include "ads/AdEnums.h"

#include <span>
#include <string>
#include <vector>

namespace ZepToolKit {

struct AdvertiserId {
  std::string id;
  std::string displayName;
  bool notRequired = true;
};

/// A network's ids on one platform.
struct PlatformSettings {
  SupportedPlatforms platform = SupportedPlatforms::Android;
  bool enabled = false;
  AdvertiserId appId;  ///< May be the account's key: never log it.
  AdvertiserId idBanner;
  AdvertiserId idInterstitial;
  AdvertiserId idRewarded;
  AdvertiserId idAppOpen;
  AdvertiserId idNative;
  AdvertiserId idMrec;
  bool hasBanner = false;
  bool hasInterstitial = false;
  bool hasRewarded = false;
  bool hasAppOpen = false;
  bool hasNative = false;
  bool hasMrec = false;
  bool directedForChildren = false;
};

/// Whether a network takes part, and under which ids.
struct AdvertiserSettings {
  SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
  bool useSDK = false;
  bool useGDPR = false;  ///< The network needs the consent question asked.
  std::string preprocessorDirective;
  std::string sdkLink;
  std::vector<PlatformSettings> platformSettings;
};

/// The only row that is used at run time; null when there is none.
inline const PlatformSettings* androidRow(std::span<const PlatformSettings> rows) {
  const auto found =
      std::ranges::find(rows, SupportedPlatforms::Android, &PlatformSettings::platform);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace ZepToolKit
