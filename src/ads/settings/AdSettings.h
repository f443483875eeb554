#pragma once

#include "ads/settings/AdTuning.h"
#include "ads/settings/AdvertiserSettings.h"
#include "ads/settings/MediationSettings.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class JsonReader;
}

namespace ZepToolKit {

/// The settings asset "AdSettingsData".
struct AdSettings {
  /// Throws an `engine::AssetError` that names the field at fault.
  static AdSettings read(const engine::JsonReader& json);

  /// The network's place in each queue; null when it has no row.
  MediationSettings* GetAdvertiserSettings(SupportedAdvertisers advertiser);
  std::span<const PlatformSettings> GetPlaftormSettings(SupportedAdvertisers advertiser) const;

  std::vector<MediationSettings> mediationSettings;
  std::vector<AdvertiserSettings> advertiserSettings;
  std::string consentCanvas;  ///< A template's name; empty for none.
  std::string consentPopup;   ///< A template's name; empty for none.
  std::string nativePopupText =
      "We will use your data to provide a better and personalized ad experience.";
  std::string externalFileUrl = "Paste your external config file url here";
  bool debugMode = false;  ///< No ad is shown and every reward is free.
  bool debugLog = false;
  bool enableATT = false;
  bool useAdmobNativeAd = false;
  bool useMrecAd = false;
  bool useAmazonAd = false;
  AdTuning tuning;
};

}  // namespace ZepToolKit
