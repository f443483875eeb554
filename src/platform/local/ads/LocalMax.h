#pragma once

#include "platform/ads/MaxSdk.h"
#include "platform/local/ads/BannerStrip.h"
#include "platform/local/ads/LocalAdNetwork.h"

#include <memory>

namespace platform {

/// Serves house ads through AppLovin MAX's interface.
class LocalMax final : public MaxSdk, public LocalAdNetwork {
 public:
  void setVerboseLogging(bool enabled) override { isVerbose_ = enabled; }
  void setTestDevices(std::vector<std::string> ids) override { testDevices = std::move(ids); }
  void initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
  /// The local debuggers write to the log.
  void enableCreativeDebugger() override { namesCreatives_ = true; }
  void showMediationDebugger() override;
  // A code that ISO 3166 leaves to its users, so it matches no real country.
  std::string countryCode() const override { return "ZZ"; }
  bool isTablet() const override;

  void setHasUserConsent(bool value) override { hasUserConsent = value; }
  void setAgeRestrictedUser(bool value) override { isAgeRestricted = value; }
  void setDoNotSell(bool value) override { doNotSell = value; }

  void listen(AdFormat format, Events events) override { slots_[format].events = events; }
  void load(AdFormat format, const std::string& unitId) override;
  bool isReady(AdFormat format, const std::string& unitId) const override;
  void show(AdFormat format, const std::string& unitId, const std::string& placement) override;

  void listenToBanner(Events events) override { bannerEvents_ = events; }
  void createBanner(const std::string& unitId, BannerEdge edge) override;
  void setBannerExtraParameter(const std::string& key, const std::string& value) override;
  void setBannerWidth(float points) override;
  void setBannerPlacement(const std::string& placement) override;
  void setBannerBackground(std::array<float, 4> rgba) override;
  void showBanner() override;
  void hideBanner() override;
  // Takes the strip down with the banner. bannerEvents_ stays, so a banner created later reports
  // to the same listener.
  void destroyBanner() override { banner_.reset(); }

  // What it has been told

  bool isInitialized = false;
  std::vector<std::string> testDevices;
  // Empty until the game has passed a value, which tells "never set" from "set to false". The same
  // goes for the next two.
  std::optional<bool> hasUserConsent;
  std::optional<bool> isAgeRestricted;
  std::optional<bool> doNotSell;

 private:
  // unitId and stocked are written together on a successful load. Until then the id is empty and
  // there is no ad.
  struct Slot {
    Events events;
    std::string unitId;
    std::optional<StockedAd> stocked;
  };

  // Tracked so that a pending load can be tied to it and not to the LocalMax.
  struct Banner : engine::Tracked {
    AdInfo info;
    BannerStrip::Def look;
    std::optional<float> fixedWidth;  // points; counts only when the banner is not adaptive
    bool isAdaptive = true;
    bool isLoading = false;
    // Starts false, so a banner that finishes loading before showBanner() stays hidden.
    bool isWanted = false;
    // Empty until a load has succeeded; a later failure leaves it standing.
    std::optional<BannerStrip> strip;
  };

  static AdInfo infoOf(const std::string& unitId, std::optional<AdFormat> format);
  void loadBanner();
  void finishLoadingBanner();

  bool isVerbose_ = false;
  bool namesCreatives_ = false;
  PerAdFormat<Slot> slots_{};
  Events bannerEvents_;
  std::unique_ptr<Banner> banner_;
};

}  // namespace platform
