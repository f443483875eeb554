/*
 * Creates the local services, registers each under its SDK interface and keeps references to them,
 * so callers can reach the local switches as well.
 */
#include "platform/local/ads/LocalAds.h"

#include "platform/local/ads/AdPage.h"
#include "engine/core/Services.h"

namespace platform {

LocalAds::LocalAds(const std::filesystem::path& dataFolder)
    : admob(engine::provide<admob::Sdk>(std::make_shared<LocalAdmob>())),
      max(engine::provide<MaxSdk>(std::make_shared<LocalMax>())),
      consent(engine::provide<ConsentPlatform>(std::make_shared<LocalConsent>(dataFolder))) {}

std::string LocalAds::fullScreenAd() const {
  constexpr PerAdFormat<const char*> kNames{{"Interstitial", "Rewarded", "AppOpen"}};
  // No current page means that no full-screen ad is up.
  const engine::Ref<AdPage> page = AdPage::current();
  return page ? kNames[page->format()] : "";
}

}  // namespace platform
