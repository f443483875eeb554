#pragma once

#include "ads/AdEnums.h"

#include <string>

namespace ZepToolKit {

struct AdTypeSettings {
  int Order() const { return order; }

  SupportedAdTypes adType = SupportedAdTypes::None;
  int order = 0;  ///< Lower is asked first; 0 means that the network does not serve the type.
};

/// Where one network stands in the queue for each type of ad.
struct MediationSettings {
  explicit MediationSettings(SupportedAdvertisers network)
      : advertiser(network), advertiserName(engine::enumName(network)) {}

  SupportedAdvertisers GetAdvertiser() const { return advertiser; }

  SupportedAdvertisers advertiser;
  std::string advertiserName;
  AdTypeSettings bannerSettings{SupportedAdTypes::Banner};
  AdTypeSettings interstitialSettings{SupportedAdTypes::Interstitial};
  AdTypeSettings rewardedSettings{SupportedAdTypes::Rewarded};
  AdTypeSettings appOpenSettings{SupportedAdTypes::AppOpen};
  AdTypeSettings nativeSettings{SupportedAdTypes::Native};
  AdTypeSettings mrecSettings{SupportedAdTypes::MREC};
};

}  // namespace ZepToolKit
