/*
 * Answers MAX's calls with house ads, addressed by format and unit id and not by ad objects. Each
 * format has one slot that load() fills after a delay and show() hands to present(). The single
 * banner loads by itself on creation, stays hidden until showBanner(), and takes its look from
 * settings read when a load finishes. Events go to the handlers stored in the slot or in
 * bannerEvents_.
 */
#include "platform/local/ads/LocalMax.h"

#include "platform/local/LaterCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace platform {

using engine::Log;

namespace {

// The handler is a copy, so it may replace the stored events while it runs.
template <class Handler, class... Arguments>
void raise(Handler handler, const Arguments&... arguments) {
  if (handler) handler(arguments...);
}

}  // namespace

void LocalMax::initialize(const std::string& /*sdkKey*/, std::function<void()> onInitialized) {
  isInitialized = true;
  LaterCalls::post(std::move(onInitialized));
}

void LocalMax::showMediationDebugger() {
  Log::info("Local MAX mediates one network, {}, in mode {}", kSource, engine::enumName(mode));
}

/// A screen at least as wide as 2:3.
bool LocalMax::isTablet() const {
  // Cross-multiplied to avoid a division: 768 × 1024 gives 2304 >= 2048, a tablet, and 1080 × 1920
  // gives 3240 < 3840, a phone.
  return 3 * engine::Screen::width() >= 2 * engine::Screen::height();
}

// Turns millionths into whole units, so 2500 becomes 0.0025. The cast comes first, to keep the
// fraction.
MaxSdk::AdInfo LocalMax::infoOf(const std::string& unitId, std::optional<AdFormat> format) {
  return {.adUnitIdentifier = unitId,
          .networkName = kSource,
          .revenue = static_cast<double>(revenueOf(format)) / 1e6,
          .revenuePrecision = "estimated"};
}

// Full-screen ads

void LocalMax::load(AdFormat format, const std::string& unitId) {
  if (isVerbose_) Log::info("Local MAX loads {}", unitId);
  // A failed load leaves the slot's earlier ad and unit id in place. A successful one replaces
  // both.
  const auto answer = [this, format, unitId] {
    Slot& slot = slots_[format];
    if (const auto failure = loadFailure()) {
      return raise(slot.events.loadFailed, Error{failure->name, failure->message});
    }
    slot.unitId = unitId;
    slot.stocked = nextAd();
    if (namesCreatives_) Log::info("Local MAX filled {} with {}", unitId, slot.stocked->ad.poster);
    raise(slot.events.loaded, infoOf(unitId, format));
  };
  LaterCalls::post(answer, kLoadTime);
}

// The slot is shared by all units of a format, so the id must match that of the last fill.
bool LocalMax::isReady(AdFormat format, const std::string& unitId) const {
  return slots_[format].unitId == unitId && LocalAdNetwork::isReady(slots_[format].stocked);
}

void LocalMax::show(AdFormat format, const std::string& unitId, const std::string& placement) {
  AdInfo info = infoOf(unitId, format);
  info.placement = placement;
  // The callbacks refer to the slot's events, so a listen() during the showing takes effect, but
  // they copy info, which keeps the unit and placement of this call.
  const Events& events = slots_[format].events;
  const auto opened = [&events, info] {
    raise(events.displayed);
    raise(events.revenuePaid, info);
  };
  const auto failed = [&events, info](const Failure& why) {
    raise(events.displayFailed, Error{why.name, why.message}, info);
  };
  present(format, slots_[format].stocked,
          {.opened = opened,
           .failed = failed,
           .clicked = [&events] { raise(events.clicked); },
           .rewarded = [&events] { raise(events.rewardReceived); },
           .closed = [&events] { raise(events.hidden); }});
}

// The banner

void LocalMax::createBanner(const std::string& unitId, BannerEdge edge) {
  // Replaces any earlier banner together with its strip and settings.
  banner_ = std::make_unique<Banner>();
  banner_->info = infoOf(unitId, std::nullopt);
  banner_->look.edge = edge;
  // Posted, so a handler may destroy the banner without ending the strip inside its own callback.
  banner_->look.onClicked = [this] { LaterCalls::post([this] { raise(bannerEvents_.clicked); }); };
  loadBanner();
}

void LocalMax::setBannerExtraParameter(const std::string& key, const std::string& value) {
  if (banner_ && key == "adaptive_banner") banner_->isAdaptive = value != "false";
}

void LocalMax::setBannerWidth(float points) {
  if (banner_) banner_->fixedWidth = points;
}

void LocalMax::setBannerPlacement(const std::string& placement) {
  if (banner_) banner_->info.placement = placement;
}

void LocalMax::setBannerBackground(std::array<float, 4> rgba) {
  if (banner_) banner_->look.background = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void LocalMax::showBanner() {
  if (!banner_) return;
  banner_->isWanted = true;
  // Without a strip, the load is still under way or has failed. loadBanner() ignores the first
  // case and retries in the second.
  banner_->strip ? banner_->strip->setVisible(true) : loadBanner();
}

void LocalMax::hideBanner() {
  if (!banner_) return;
  banner_->isWanted = false;
  if (banner_->strip) banner_->strip->setVisible(false);
}

void LocalMax::loadBanner() {
  // Needs a banner. Only one load runs at a time.
  if (std::exchange(banner_->isLoading, true)) return;
  // Tied to this banner and not to the network, so the finish does not act on a later one.
  LaterCalls::post(engine::boundTo(*banner_, [this] { finishLoadingBanner(); }), kLoadTime);
}

void LocalMax::finishLoadingBanner() {
  Banner& banner = *banner_;
  banner.isLoading = false;
  if (const auto failure = loadFailure()) {
    return raise(bannerEvents_.loadFailed, Error{failure->name, failure->message});
  }
  banner.look.ad = nextBannerAd();
  // The fixed width counts only with adaptive_banner set to "false".
  if (!banner.isAdaptive && banner.fixedWidth) {
    banner.look.width = *banner.fixedWidth * BannerStrip::kUnitsPerPoint;
  }
  banner.strip.emplace(banner.look).setVisible(banner.isWanted);

  // Copied because a loaded handler may destroy the banner, and revenuePaid still needs the info.
  const AdInfo info = banner.info;
  raise(bannerEvents_.loaded, info);
  raise(bannerEvents_.revenuePaid, info);
}

}  // namespace platform
