// AdMob's banner.

#include "ads/Advertisements.h"
#include "ads/admob/CustomAdmob.h"
#include "toolkit/ZepCommon.h"

namespace ZepToolKit {
namespace {

admob::BannerSize sizeOf(BannerType type) {
  if (type == BannerType::SmartBanner) return admob::BannerSize::Smart;
  if (type == BannerType::Adaptive) return admob::BannerSize::AnchoredAdaptive;
  return admob::BannerSize::Standard;
}

}  // namespace

// Hands over the callback first, so that whichever path follows can answer it. A reusable view is
// shown and answered with true at once; otherwise the answer waits for BannerLoadSucces or
// BannerLoadFailed, or for a hide or destroy that drops the view.
void CustomAdmob::ShowBanner(BoolCallback DisplayResult) {
  beginBannerRequest(std::move(DisplayResult));
  // A failed load drops its view, so one that still exists is reused unless a forced reload is
  // pending.
  bannerLoaded_ = banner_ && !forceReload_;
  if (!bannerLoaded_) return LoadBanner();

  trace("Admob Show banner");
  banner_->show();
  answerBannerRequest(true);
}

void CustomAdmob::HideBanner() {
  trace("Admob Hide banner");
  if (!banner_) return;
  // A loaded view is only hidden, ready for the next ShowBanner. One that is still loading, or is
  // due for replacement, is dropped below and its request answered with false.
  if (bannerLoaded_ && !forceReload_) return banner_->hide();
  dropBanner();
  answerBannerRequest(false);
}

void CustomAdmob::DestroyBanner() {
  trace("Admob Destroy banner");
  if (!banner_) return;
  dropBanner();
  answerBannerRequest(false);
}

// Starts nothing itself: the next ShowBanner sees forceReload_ and loads afresh, and the second
// flag lets that load ask for a collapsible banner.
void CustomAdmob::ForceReloadBanner() {
  forceReload_ = true;
  isCallLoadCollapsibleBanner_ = true;
}

/// Offline, the request stays unanswered: the facade asks again when the connection returns.
void CustomAdmob::LoadBanner() {
  // Returning before forceReload_ is cleared keeps a pending reload alive for the next attempt.
  if (bannerUnit_.id.empty() || !ZepCommon::IsInternetAvailability()) return;
  trace("Admob  Start Loading Banner");
  forceReload_ = false;
  // Must come before bannerEvents(), because dropping cancels bannerScope_, to which the new
  // view's handlers are bound.
  dropBanner();

  banner_ = sdk().createBanner(bannerUnit_.id, sizeOf(facade().adsBannerType), bannerEdge());
  // A height of zero or less leaves the last known bannerHeight_ in place.
  if (const float height = banner_->heightInPixels(); height > 0) bannerHeight_ = height;
  banner_->listen(bannerEvents());
  facade().HandleBannerCallLoad(reportOn(bannerUnit_, Step::load));
  facade().HandleBannerRequest(reportOn(bannerUnit_, Step::create));
  banner_->load(CreateRequest(SupportedAdTypes::Banner));
}

// Loaded and impression only raise flags, which handleWaitingBannerEvents picks up during update.
// Failure, click and paid events run their handlers directly.
admob::BannerView::Events CustomAdmob::bannerEvents() {
  const auto handler = [this](auto method) {
    return boundTo(bannerScope_, std::bind_front(method, this));
  };
  return {.loaded = boundTo(bannerScope_, [this] { isBannerLoadedCallback_ = true; }),
          .impression = boundTo(bannerScope_, [this] { isBannerShowCallback_ = true; }),
          .loadFailed = handler(&CustomAdmob::BannerLoadFailed),
          .clicked = handler(&CustomAdmob::BannerClickedEvent),
          .paid = handler(&CustomAdmob::BannerPaidEvent)};
}

/// Forgets the view, together with whatever it has said or has yet to say.
void CustomAdmob::dropBanner() {
  if (!banner_) return;
  trace("Destroy Admob Banner");
  bannerScope_.cancel();
  // BannerLoadFailed gets here from the view's own event, so destroying the view on the spot would
  // pull it from under the running callback.
  retire(banner_);
  // A load that was signalled but not yet handled must be forgotten too, since BannerLoadSucces
  // would use the view that is now gone.
  bannerLoaded_ = isBannerLoadedCallback_ = isBannerShowCallback_ = false;
}

void CustomAdmob::handleWaitingBannerEvents() {
  // Loaded goes before impression, so when both wait for the same update the load is reported
  // first. Each flag is cleared before its handler runs.
  if (std::exchange(isBannerLoadedCallback_, false)) BannerLoadSucces();
  if (std::exchange(isBannerShowCallback_, false)) OnBannerShow();
}

void CustomAdmob::BannerLoadSucces() {
  trace("Admob Banner Loaded");
  const std::optional<std::string> source = banner_->adSource();
  bannerLoaded_ = true;
  answerBannerRequest(true);
  // Without a source the request has still been answered with true; only the loaded report is left
  // out.
  if (!source) return;
  bannerUnit_.source = *source;
  facade().HandleBannerLoaded(reportOn(bannerUnit_, Step::loaded));
}

void CustomAdmob::OnBannerShow() {
  trace("=====> admob banner show");
  facade().SetTimeShowCollapsibleBanner();
}

void CustomAdmob::BannerLoadFailed(const admob::Error& error) {
  Log::info("Admob Banner -> Load error string: {}", error.text());
  Log::info("Admob Banner -> Response info: {}", error.responseInfo);
  // The view goes before the answer, so a ShowBanner made in response finds none and starts a new
  // load.
  dropBanner();
  answerBannerRequest(false);
  keepLoadError(bannerUnit_, error);
  facade().HandleBannerLoadFailed(loadFailureOf(bannerUnit_, error.message));
}

void CustomAdmob::BannerClickedEvent() {
  trace("{} banner ad clicked", description());
  facade().HandleBannerClicked(reportOn(bannerUnit_, Step::clicked));
  facade().HandleBannerOpen(reportOn(bannerUnit_, Step::opened));
}

void CustomAdmob::BannerPaidEvent(const admob::AdValue& value) {
  Log::info("Banner received a paid event. (currency: {}, value: {}", value.currencyCode,
            value.micros);
  const AdPaidData paid = paidDataOf(bannerUnit_, value);
  facade().HandlePaidEvent(SupportedAdvertisers::Admob, SupportedAdTypes::Banner, paid);
  AdEventData data = reportOn(bannerUnit_, Step::paid);
  data.AdPaidValue = paid.Value;
  facade().HandleBannerPaid(data);
}

}  // namespace ZepToolKit
