#pragma once

#include "ads/ICustomAds.h"
#include "ads/settings/MediationSettings.h"

#include <span>

namespace game {

/// One enabled network. Its settings are rows of the facade's loaded asset, not copies.
struct Advertiser {
  ZepToolKit::SupportedAdvertisers advertiser = ZepToolKit::SupportedAdvertisers::Admob;
  bool useGDPR = false;
  Ref<ZepToolKit::ICustomAds> advertiserScript;
  ZepToolKit::MediationSettings* mediationSettings = nullptr;
  std::span<const ZepToolKit::PlatformSettings> platformSettings;
};

}  // namespace game

namespace ZepToolKit {

using game::Advertiser;

}  // namespace ZepToolKit
