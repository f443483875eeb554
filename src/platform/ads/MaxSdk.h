#pragma once

#include "platform/ads/AdFormat.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// AppLovin MAX. The network keeps the ads; the game names them by unit id and listens to one set
/// of events for each format. Events come on a later frame, on the main thread.
class MaxSdk {
 public:
  struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    double revenue = 0;  ///< US dollars.
    std::string revenuePrecision;
  };

  struct Error {
    std::string codeName;
    std::string message;
  };

  /// A banner raises only the first four. An empty handler is skipped.
  struct Events {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const Error&)> loadFailed;
    std::function<void()> clicked;
    std::function<void(const AdInfo&)> revenuePaid;
    std::function<void()> displayed;
    std::function<void(const Error&, const AdInfo&)> displayFailed;
    std::function<void()> rewardReceived;
    std::function<void()> hidden;
  };

  virtual ~MaxSdk() = default;

  // Start-up.
  virtual void setVerboseLogging(bool enabled) = 0;
  virtual void setTestDevices(std::vector<std::string> identifiers) = 0;
  virtual void initialize(const std::string& sdkKey, std::function<void()> onInitialized) = 0;
  virtual void enableCreativeDebugger() = 0;
  virtual void showMediationDebugger() = 0;
  virtual std::string countryCode() const = 0;
  virtual bool isTablet() const = 0;

  // Privacy.
  virtual void setHasUserConsent(bool hasConsent) = 0;
  virtual void setAgeRestrictedUser(bool restricted) = 0;
  virtual void setDoNotSell(bool doNotSell) = 0;

  // Full-screen ads.
  virtual void listen(AdFormat format, Events events) = 0;
  virtual void load(AdFormat format, const std::string& unitId) = 0;
  virtual bool isReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

  // The banner. It starts loading when created, and is hidden until shown.
  virtual void listenToBanner(Events events) = 0;
  virtual void createBanner(const std::string& unitId, BannerEdge edge) = 0;
  virtual void setBannerExtraParameter(const std::string& key, const std::string& value) = 0;
  virtual void setBannerWidth(float points) = 0;
  virtual void setBannerPlacement(const std::string& placement) = 0;
  virtual void setBannerBackground(std::array<float, 4> rgba) = 0;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual void destroyBanner() = 0;
};

}  // namespace platform
