// AppLovin MAX's banner.

#include "ads/Advertisements.h"
#include "ads/max/CustomAppLovin.h"
#include "toolkit/ZepCommon.h"

namespace ZepToolKit {

// The callback is registered first because bannerLoaded or bannerFailedToLoad answers it later.
// LoadBanner creates the banner on the first successful pass only, so on later calls showBanner
// brings back the existing one.
void CustomAppLovin::ShowBanner(BoolCallback DisplayResult) {
  beginBannerRequest(std::move(DisplayResult));
  LoadBanner();
  sdk().showBanner();
}

void CustomAppLovin::HideBanner() {
  // Without a unit id LoadBanner never creates a banner, so there is nothing to hide.
  if (!bannerUnit_.id.empty()) sdk().hideBanner();
}

void CustomAppLovin::LoadBanner() {
  if (bannerUnit_.id.empty() || !ZepCommon::IsInternetAvailability()) return;
  // The network that will fill the banner is not known yet. Reporting with bannerUnit_ would name
  // the source of an earlier ad.
  const Unit withoutSource{.id = bannerUnit_.id};
  facade().HandleBannerCallLoad(placed(reportOn(withoutSource, Step::load)));
  // The exchange returns the old flag: false on the first pass, which creates the banner, and true
  // afterwards, when only the load report is sent.
  if (std::exchange(isCalledCreateBanner_, true)) return;

  CreateMaxBannerAd();
  facade().HandleBannerRequest(placed(reportOn(withoutSource, Step::create)));
  sdk().setBannerBackground({0, 0, 0, 1});
}

void CustomAppLovin::CreateMaxBannerAd() {
  sdk().createBanner(bannerUnit_.id, bannerEdge());
  // Only the plain banner type gets a fixed width, 480 on tablets and 320 elsewhere, with adaptive
  // sizing turned off. Other types keep the SDK's own sizing.
  if (facade().adsBannerType == BannerType::Banner) {
    sdk().setBannerExtraParameter("adaptive_banner", "false");
    sdk().setBannerWidth(sdk().isTablet() ? 480 : 320);
  }
  sdk().setBannerPlacement("MY_BANNER_PLACEMENT");
}

/// This network's banner reports name the banner's edge as their placement.
AdEventData CustomAppLovin::placed(AdEventData report) const {
  report.AdPlacement = enumName(facade().adsBannerPosition);
  return report;
}

// Only subscribes to the events; no ad is requested until ShowBanner is called.
void CustomAppLovin::LoadBannerAds() {
  const auto handler = [this](auto method) { return boundTo(this, std::bind_front(method, this)); };
  sdk().listenToBanner({.loaded = handler(&CustomAppLovin::bannerLoaded),
                        .loadFailed = handler(&CustomAppLovin::bannerFailedToLoad),
                        .clicked = handler(&CustomAppLovin::bannerClicked),
                        .revenuePaid = handler(&CustomAppLovin::bannerPaid)});
}

void CustomAppLovin::bannerLoaded(const Sdk::AdInfo& ad) {
  traceEvent("banner ad loaded");
  traceEvent("banner ad shown");
  answerBannerRequest(true);
  // Has to be set before the report, which takes the source from bannerUnit_.
  bannerUnit_.source = ad.networkName;
  facade().HandleBannerLoaded(placed(reportOn(bannerUnit_, Step::loaded)));
}

void CustomAppLovin::bannerFailedToLoad(const Sdk::Error& error) {
  trace("{} banner ad failed to load {} {}", description(), error.codeName, error.message);
  // Answering false lets the facade's search move on to another network, so that may already be
  // under way when this failure is reported.
  answerBannerRequest(false);
  facade().HandleBannerLoadFailed(placed(loadFailureOf(bannerUnit_, error.message)));
}

void CustomAppLovin::bannerClicked() {
  traceEvent("banner ad clicked");
  facade().HandleBannerClicked(placed(reportOn(bannerUnit_, Step::clicked)));
  facade().HandleBannerOpen(placed(reportOn(bannerUnit_, Step::opened)));
}

void CustomAppLovin::bannerPaid(const Sdk::AdInfo& ad) {
  traceEvent("banner ad revenue paid");
  AdEventData data = placed(reportOn(bannerUnit_, Step::paid));
  data.AdPaidValue = ad.revenue;
  // The revenue goes out twice: as a banner event with its placement, and through the paid event
  // that the full-screen formats also use.
  facade().HandleBannerPaid(data);
  facade().HandlePaidEvent(SupportedAdvertisers::AppLovin, SupportedAdTypes::Banner,
                           paidDataOf(ad));
}

}  // namespace ZepToolKit
