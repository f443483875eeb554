#pragma once

#include <cstdint>
#include <string>

// The records in which a network's adapter reports on its ads.
namespace game {

/// One step in the life of one ad.
struct AdEventData {
  std::string AdPlatForm;  ///< A `SupportedAdvertisers` name.
  std::string AdPlacement;
  std::string AdSource;  ///< Who served the ad, as the network names them.
  std::string AdUnitName;
  std::string AdErrorMessage;
  std::int64_t AdDuration = 0;  ///< Milliseconds on screen.
  std::string AdFirst;
  std::string InternetStatus;
  std::int64_t AdDistance = 0;  ///< Milliseconds since the last ad of this type.
  std::string AdAction;         ///< An `AdsTrackingEvent` name.
  double AdPaidValue = 0;       ///< Currency units.
};

/// What one impression earned.
struct AdPaidData {
  double DefaultValue = 0;  ///< In whatever unit the network uses.
  double Value = 0;         ///< Currency units.
  double MicroValue = 0;    ///< Millionths of a currency unit.
  std::string CurrencyCode;
  std::string Precision;
  std::string AdUnit;
  std::string Mediation;
};

struct AdLoadFailedData {
  std::string ErrorDomain;
  std::string ErrorCode;
  std::string ErrorMessage;
  std::string ErrorResponse;
  std::string InternetStatus;
};

struct CustomAdsUnit {
  std::string BannerId;
  std::string InterstitialId;
  std::string RewardVideoId;
  std::string AppOpenId;
  std::string NativeAdId;
  std::string MrecId;
};

}  // namespace game

namespace ZepToolKit {

using game::AdEventData;
using game::AdLoadFailedData;
using game::AdPaidData;

}  // namespace ZepToolKit
