/*
 * Answers AdMob's calls on this machine with house ads. Each load records its request and posts an
 * answer for kLoadTime later, which is either an error from loadFailure() or a filled ad. A
 * full-screen ad hands its callbacks to the network's present(), while a banner owns a BannerStrip
 * and drives it directly. Both raise their events through EventSource, which tracks whether the ad
 * may be destroyed at that moment. They also keep a reference to the network, so it must outlive
 * them.
 */
#include "platform/local/ads/LocalAdmob.h"

#include "platform/local/LaterCalls.h"
#include "platform/local/ads/BannerStrip.h"
#include "platform/local/ads/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Application.h"
#include "engine/core/Errors.h"

namespace platform {

using engine::boundTo;

namespace {

/// The base of the ads that raise events. It knows when destroying one would be a fault.
class EventSource : public engine::Tracked {
 public:
  // Quitting is exempt, since ads may then go down in any state. The throw stays inside contain(),
  // because an exception that left a destructor would end the program. If both flags are set, the
  // message names the event.
  ~EventSource() override {
    if ((!isRaising_ && !isOnScreen_) || engine::Application::isQuitting()) return;
    engine::Errors::contain("an ad", [this] {
      throw std::logic_error(isRaising_ ? "destroyed inside its own event" : "destroyed on screen");
    });
  }

 protected:
  // Calls one handler with the ad marked as raising. The handler is taken by value, so the copy
  // being run stays alive even if it destroys the ad or replaces its events. An empty handler is
  // skipped.
  template <class Handler, class... Arguments>
  void raise(Handler handler, const Arguments&... arguments) {
    const engine::Lifetime self = this;
    isRaising_ = true;
    if (handler) engine::Errors::contain("an ad's event", [&] { handler(arguments...); });
    // The handler may have destroyed this ad, and then the member must not be written.
    if (self) isRaising_ = false;
  }

  // Kept by the derived class. It has to be cleared before the event that reports the end of a
  // showing.
  bool isOnScreen_ = false;

 private:
  bool isRaising_ = false;
};

}  // namespace

class LocalAdmob::FullScreen final : public admob::FullScreenAd, public EventSource {
 public:
  // The ad is taken from the network here, so each object holds its own stock from the moment it
  // is loaded.
  FullScreen(LocalAdmob& network, AdFormat format)
      : network_(network), format_(format), stocked_(network.nextAd()) {}

  void listen(Events events) override { events_ = std::move(events); }
  std::optional<std::string> adSource() const override { return kSource; }
  bool canShow() const override { return network_.isReady(stocked_); }

  void show(engine::Action onReward) override {
    // Set ahead of present(), so that a failure reported during that call can still clear it.
    isOnScreen_ = true;
    // The callbacks that touch this ad are tied to its lifetime. The reward is the caller's own
    // action and is passed on as it is, outside raise().
    network_.present(format_, stocked_,
                     {.opened = boundTo(this, [this] { opened(); }),
                      .failed = boundTo(this, [this](const Failure& why) { failed(why); }),
                      .clicked = boundTo(this, [this] { raise(events_.clicked); }),
                      .rewarded = std::move(onReward),
                      .closed = boundTo(this, [this] { closed(); })});
  }

 private:
  void opened() {
    raise(events_.opened);
    raise(events_.paid, valueOf(format_));
  }

  void failed(const Failure& why) {
    isOnScreen_ = false;
    raise(events_.failedToShow, errorOf(why));
  }

  // The flag falls before the handler runs, so a handler that calls show() again does not have its
  // new state overwritten.
  void closed() {
    isOnScreen_ = false;
    raise(events_.closed);
  }

  LocalAdmob& network_;
  AdFormat format_;
  std::optional<StockedAd> stocked_;
  Events events_;
};

class LocalAdmob::Banner final : public admob::BannerView, public EventSource {
 public:
  Banner(LocalAdmob& network, std::string unitId, BannerStrip::Def look)
      : network_(network), unitId_(std::move(unitId)), look_(std::move(look)) {}

  void listen(Events events) override { events_ = std::move(events); }
  void show() override { setWanted(true); }
  void hide() override { setWanted(false); }
  float heightInPixels() const override { return BannerStrip::heightInPixels(); }

  // A banner has no source until its first successful load has made a strip.
  std::optional<std::string> adSource() const override {
    return strip_ ? std::optional(kSource) : std::nullopt;
  }

  // The finish is tied to this banner's lifetime through later(), as are its other posted steps.
  void load(const admob::Request& request) override {
    network_.lastRequestByUnit[unitId_] = request;
    later([this] { finishLoading(); }, kLoadTime);
  }

 private:
  void later(engine::Action action, float delay = 0) {
    LaterCalls::post(boundTo(this, std::move(action)), delay);
  }

  // On failure an earlier strip stays as it was. On success the strip is replaced, and the last
  // wish for visibility is applied to the new one before loaded is raised.
  void finishLoading() {
    if (const auto failure = network_.loadFailure()) {
      return raise(events_.loadFailed, errorOf(*failure));
    }
    look_.ad = network_.nextBannerAd();
    // The click is posted, so a handler that destroys the banner does not destroy the strip in the
    // middle of the strip's own callback.
    look_.onClicked = boundTo(this, [this] { later([this] { raise(events_.clicked); }); });
    strip_.emplace(look_);
    setWanted(isWanted_);
    raise(events_.loaded);
  }

  // Remembers the wish even before there is a strip, so show() and hide() may come before the load
  // ends. Impression and paid are raised once per banner, not per load: with the default
  // isWanted_, the first load posts both, and a second load finds wasSeen_ true and returns. A
  // hidden banner does not use up that one time, as the test stops before the exchange.
  void setWanted(bool isWanted) {
    isWanted_ = isWanted;
    if (!strip_) return;
    strip_->setVisible(isWanted);
    if (!isWanted || std::exchange(wasSeen_, true)) return;
    later([this] { raise(events_.impression); });
    later([this] { raise(events_.paid, valueOf(std::nullopt)); });
  }

  LocalAdmob& network_;
  std::string unitId_;
  BannerStrip::Def look_;
  Events events_;
  std::optional<BannerStrip> strip_;
  bool isWanted_ = true;
  bool wasSeen_ = false;
};

class LocalAdmob::Native final : public admob::NativeAd {
 public:
  Native(const HouseAd& ad, admob::NativeEvents events) : ad_(ad), events_(std::move(events)) {}

  Assets assets() const override {
    return {.icon = ad_.icon,
            .adChoicesLogo = "ads/parts/choices",
            .images = {ad_.poster},
            .headline = ad_.headline,
            .body = ad_.body,
            .callToAction = ad_.callToAction,
            .advertiser = "Test ad",
            .store = kSource,
            .starRating = ad_.starRating};
  }

  /// Only a view on a canvas can be tapped: in the world, the pointer is the game's.
  void registerView(Element, engine::ObjectRef view) override {
    if (!view->getInParents<engine::Canvas>()) return;
    // The tap handler copies the events and not this object, so it does not depend on the Native
    // staying alive. The three events are posted one by one, in the order clicked, opening,
    // closed.
    widgets::onAdClick(view, [events = events_] {
      for (const auto& event : {events.clicked, events.opening, events.closed}) {
        LaterCalls::post(event);
      }
    });
  }

 private:
  HouseAd ad_;
  admob::NativeEvents events_;
};

void LocalAdmob::initialize(
    std::function<void(const std::vector<admob::AdapterStatus>&)> onComplete) {
  isInitialized = true;
  LaterCalls::post([onComplete] { onComplete({{kSource, "Ready", "Served from this machine"}}); });
}

void LocalAdmob::load(AdFormat format, const std::string& unitId, const admob::Request& request,
                      Loaded onLoaded) {
  lastRequestByUnit[unitId] = request;
  // Failure is decided when the answer runs, so a mode changed during the wait still counts. The
  // pending call holds a plain pointer to the network.
  const auto answer = [this, format, onLoaded] {
    if (const auto failure = loadFailure()) return onLoaded(nullptr, errorOf(*failure));
    onLoaded(std::make_unique<FullScreen>(*this, format), {});
  };
  LaterCalls::post(answer, kLoadTime);
}

void LocalAdmob::loadNative(const std::string& unitId, const admob::Request& request,
                            admob::NativeEvents events) {
  lastRequestByUnit[unitId] = request;
  const auto answer = [this, events] {
    if (const auto failure = loadFailure()) return events.loadFailed(errorOf(*failure));
    events.loaded(std::make_unique<Native>(nextAd().ad, events));
  };
  LaterCalls::post(answer, kLoadTime);
}

std::unique_ptr<admob::BannerView> LocalAdmob::createBanner(const std::string& unitId,
                                                            admob::BannerSize size,
                                                            BannerEdge edge) {
  // Only the standard size sets a width, 320 points turned into canvas units. Other sizes keep the
  // default of the Def.
  BannerStrip::Def look{.edge = edge};
  if (size == admob::BannerSize::Standard) look.width = 320 * BannerStrip::kUnitsPerPoint;
  return std::make_unique<Banner>(*this, unitId, look);
}

admob::Error LocalAdmob::errorOf(const Failure& failure) {
  return {.domain = "local",
          .code = failure.code,
          .message = failure.message,
          .responseInfo = failure.name};
}

// No format means a banner. The amount is passed on unscaled, whereas LocalMax divides the same
// figure by a million.
admob::AdValue LocalAdmob::valueOf(std::optional<AdFormat> format) {
  return {revenueOf(format), "USD", admob::Precision::Estimated};
}

}  // namespace platform
