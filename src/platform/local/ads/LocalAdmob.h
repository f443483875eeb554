#pragma once

#include "platform/ads/AdmobSdk.h"
#include "platform/local/ads/LocalAdNetwork.h"

#include <map>

namespace platform {

/// Serves house ads through AdMob's interface. An ad that is destroyed inside one of its own
/// events, or while it is on screen, is reported as an error: on a phone that is a crash.
class LocalAdmob final : public admob::Sdk, public LocalAdNetwork {
 public:
  void setRequestConfiguration(admob::RequestConfiguration value) override {
    configuration = std::move(value);
  }
  /// A desktop is not iOS, and has only the one thread.
  void setIosPauseOnBackground(bool) override {}
  void raiseEventsOnMainThread() override {}
  void initialize(
      std::function<void(const std::vector<admob::AdapterStatus>&)> onComplete) override;

  void load(AdFormat format, const std::string& unitId, const admob::Request& request,
            Loaded onLoaded) override;
  void loadNative(const std::string& unitId, const admob::Request& request,
                  admob::NativeEvents events) override;
  std::unique_ptr<admob::BannerView> createBanner(const std::string& unitId, admob::BannerSize size,
                                                  BannerEdge edge) override;

  // What it has been told

  bool isInitialized = false;
  admob::RequestConfiguration configuration;
  std::map<std::string, admob::Request> lastRequestByUnit;

 private:
  class FullScreen;
  class Banner;
  class Native;

  static admob::Error errorOf(const Failure& failure);
  static admob::AdValue valueOf(std::optional<AdFormat> format);
};

}  // namespace platform
