#pragma once

#include "platform/ads/AdFormat.h"
#include "platform/local/AdMode.h"
#include "platform/local/ads/HouseAd.h"
#include "engine/core/Action.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// What the two local ad networks share: their stock of house ads, their switches, and the course
/// of a full-screen show.
class LocalAdNetwork {
 public:
  /// Who serves every ad, as the networks report it.
  static constexpr const char* kSource = "House Ads";
  static constexpr float kLoadTime = 0.2f;  // real seconds

  /// With `nofill`, as when offline, loads fail and the ads already loaded are not ready.
  AdMode mode = AdMode::fill;
  /// Holds an earned reward back until this many real seconds after the ad has closed.
  std::optional<float> rewardAfterClose;
  /// Every full-screen ad loaded so far goes stale.
  void expireAds() { ++stockNumber_; }

 protected:
  struct Failure {
    int code = 0;
    const char* name = "";
    const char* message = "";
  };

  struct StockedAd {
    HouseAd ad;
    int stockNumber = 0;
  };

  /// Each comes at the start of a later frame.
  struct ShowEvents {
    engine::Action opened;
    std::function<void(const Failure&)> failed;
    engine::Action clicked;
    engine::Action rewarded;
    engine::Action closed;
  };

  ~LocalAdNetwork() = default;

  /// Why a load would fail now.
  std::optional<Failure> loadFailure() const;
  StockedAd nextAd();
  /// Goes round the other way, so that the first banner is not the first native ad over again.
  const HouseAd& nextBannerAd();
  bool isReady(const std::optional<StockedAd>& stocked) const;
  /// Uses the ad up.
  void present(AdFormat format, std::optional<StockedAd>& stocked, ShowEvents events);
  /// What one impression earns, in millionths of a dollar. No format means a banner.
  static std::int64_t revenueOf(std::optional<AdFormat> format);

 private:
  void openPage(AdFormat format, const HouseAd& ad, const ShowEvents& events);

  int stockNumber_ = 0;
  std::size_t served_ = 0;
  std::size_t bannersServed_ = 0;
};

}  // namespace platform
