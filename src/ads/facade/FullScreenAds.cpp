// Interstitial, rewarded and app-open requests: the caps, the loading popup and the hand-over.

#include "ads/Advertisements.h"
#include "ads/overlay/ToastNoVideo.h"
#include "ads/overlay/ZepCommonPopupLoading.h"
#include "toolkit/ZepCommon.h"
#include "toolkit/ZepCommonCanvas.h"

namespace ZepToolKit {
namespace {

using Type = SupportedAdTypes;

// Handed to the popup as its limit. Usually relay hides the popup sooner, when the network reports
// `open` or `show_failed`.
constexpr float kLoadingPopupTimeOut = 20;  // real seconds
// Both the pause between two checks in waitForAd and the amount added to the time waited, so the
// two stay in step.
constexpr float kLoadingWaitStep = 0.1f;

// What differs between the three full-screen types. hidesBanner is a member pointer, so the
// setting is read at each hand-over and a later change to it takes effect.
struct FormatRow {
  Type type;
  bool AdTuning::*hidesBanner;
  const char* pickedLine;
  const char* label;
};

constexpr FormatRow kFormats[] = {
    {Type::Interstitial, &AdTuning::hideBannerWhenShowInterstitial, "Interstitial loaded from ",
     "Interstitial"},
    {Type::Rewarded, &AdTuning::hideBannerWhenShowRewarded, "Rewarded video loaded from ",
     "Rewarded Video"},
    {Type::AppOpen, &AdTuning::hideBannerWhenShowAppOpen, "App Open Show from ", "App Open"},
};

// The result of the search is not checked, so the type must be one of the three in kFormats.
const FormatRow& rowOf(Type type) { return *std::ranges::find(kFormats, type, &FormatRow::type); }

// Lets callers leave a callback empty.
template <class Callback, class... Arguments>
void callIfSet(const Callback& callback, Arguments... arguments) {
  if (callback) callback(arguments...);
}

}  // namespace

// Availability and caps

bool Advertisements::IsInterstitialAvailable() const { return bool{pick(Type::Interstitial)}; }
// Tells only whether a network has an ad to offer; the time caps are a separate question.
bool Advertisements::IsRewardVideoAvailable() const { return bool{pick(Type::Rewarded)}; }
bool Advertisements::IsAppOpenAvailable() const { return bool{pick(Type::AppOpen)}; }

// The intervals are looked at from the interstitial's side: how long to wait after each type of ad
// before an interstitial may follow. CanShowOpenAd has its own set.
bool Advertisements::CanShowInterstitial() const {
  return passes({.fromStart = intervalInterstitialFromStart,
                 .afterAppOpen = intervalBetweenInterstitialAppOpen,
                 .afterInterstitial = intervalBetweenInterstitial,
                 .afterRewarded = intervalBetweenInterstitialRewarded});
}

bool Advertisements::CanShowOpenAd() const {
  return passes({.fromStart = intervalAppOpenFromStart,
                 .afterAppOpen = intervalBetweenAppOpen,
                 .afterInterstitial = intervalBetweenAppOpenInterstitial,
                 .afterRewarded = intervalBetweenAppOpenRewarded});
}

// Until an ad has been requested only the start cap counts. After that all three intervals must
// have passed. With fromStart 30 and afterInterstitial 60, a time of 30 is still refused; after an
// interstitial at 100, 150 is refused (50 < 60) and 160 passes, if the other two intervals allow
// it.
bool Advertisements::passes(const Caps& caps) const {
  const double now = Time::now();
  if (now <= caps.fromStart) return false;
  if (std::ranges::max(timeShow_) <= 0) return true;

  const auto since = [&](Type type) { return now - timeShow_[enumIndex(type)]; };
  return since(Type::AppOpen) >= caps.afterAppOpen &&
         since(Type::Interstitial) >= caps.afterInterstitial &&
         since(Type::Rewarded) >= caps.afterRewarded;
}

// Interstitials

void Advertisements::ShowInterstitial(const std::string& position, Action InterstitialClosed) {
  // Captures by copy, because the request may run after the loading popup's delay, when this call
  // has long returned.
  const auto show = [=](ICustomAds& network) { network.ShowInterstitial(InterstitialClosed); };
  requestInterstitial({.position = position, .show = show}, InterstitialClosed);
}

void Advertisements::ShowInterstitial(const std::string& position,
                                      TextCallback InterstitialClosed) {
  const auto show = [=](ICustomAds& network) { network.ShowInterstitial(InterstitialClosed); };
  // Capturing by reference is fine here: requestInterstitial calls the refusal before it returns.
  // The callback then gets "Unknown" as its text.
  requestInterstitial({.position = position, .show = show},
                      [&] { callIfSet(InterstitialClosed, "Unknown"); });
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser, const std::string& position,
                                      Action InterstitialClosed) {
  // The advertiser is a preference, not a demand: chooseNetwork falls back to the other networks.
  const auto show = [=](ICustomAds& network) { network.ShowInterstitial(InterstitialClosed); };
  requestInterstitial({.position = position, .preferred = advertiser, .show = show},
                      InterstitialClosed);
}

void Advertisements::ShowInterstitialWithPlacement(const std::string& adsPlacement,
                                                   Action InterstitialClosed) {
  const auto show = [=](ICustomAds& network) {
    network.ShowInterstitial(InterstitialClosed, adsPlacement);
  };
  requestInterstitial({.position = adsPlacement, .show = show}, InterstitialClosed);
}

void Advertisements::ShowInterstitialWhenLoading(const std::string& position,
                                                 Action InterstitialClosed) {
  const auto show = [=](ICustomAds& network) { network.ShowInterstitial(InterstitialClosed); };
  // Skips CanShowInterstitial, but an accepted request is still stamped and so delays later ads.
  if (!tryToShow({.type = Type::Interstitial, .position = position, .show = show})) {
    callIfSet(InterstitialClosed);
  }
}

void Advertisements::ShowInterstitialWhenLoading(Action actionCompleted) {
  const auto show = [=, this] { ShowInterstitialWhenLoading("loading", actionCompleted); };
  // waitForAd runs either show or the last argument, so actionCompleted is passed on both paths.
  start(waitForAd(Type::Interstitial, show, actionCompleted));
}

void Advertisements::requestInterstitial(ShowRequest request, const Action& refused) {
  request.type = Type::Interstitial;
  // The cap has to be tested first, since tryToShow stamps the time and starts the hand-over. In
  // debug mode no network is chosen, so the refusal runs.
  if (!CanShowInterstitial() || !tryToShow(std::move(request))) callIfSet(refused);
}

// Rewarded ads

void Advertisements::ShowRewardedVideo(const std::string& position, BoolCallback CompleteMethod) {
  const auto show = [=](ICustomAds& network) { network.ShowRewardVideo(CompleteMethod); };
  requestRewarded({.position = position, .show = show}, CompleteMethod);
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser, const std::string& position,
                                       BoolCallback CompleteMethod) {
  const auto show = [=](ICustomAds& network) { network.ShowRewardVideo(CompleteMethod); };
  requestRewarded({.position = position, .preferred = advertiser, .show = show}, CompleteMethod);
}

void Advertisements::ShowRewardedVideoWithPlacement(BoolCallback CompleteMethod,
                                                    const std::string& adsPlacement) {
  const auto show = [=](ICustomAds& network) {
    network.ShowRewardVideo(CompleteMethod, adsPlacement);
  };
  requestRewarded({.position = adsPlacement, .show = show}, CompleteMethod);
}

// Applies no time caps. In debug mode, or when no network serves rewarded ads, the reward is
// granted without an ad. If networks exist but none has an ad, the player sees a notice and
// CompleteMethod is not called.
void Advertisements::requestRewarded(ShowRequest request, const BoolCallback& CompleteMethod) {
  request.type = Type::Rewarded;
  const bool isFree = debugMode || serving(Type::Rewarded).empty();
  if (isFree) {
    callIfSet(CompleteMethod, true);
  } else if (!tryToShow(std::move(request))) {
    start(showNoVideoNotice());
  }
}

Sequence Advertisements::showNoVideoNotice() {
  co_await seconds(0.02f);
  // Fetched after the pause, because the overlay could change while the sequence is suspended.
  const Ref<ZepCommonCanvas> overlay = ZepCommon::UI();
  if (!overlay) co_return;
  ToastNoVideo& toast = *overlay->goToastNoVideo;
  // Switched off first so that switching it on is a real change even if an earlier toast is still
  // up.
  toast.object().setActive(false);
  toast.object().setActive(true);
  toast.StartShow("Video is not ready yet");
}

// App-open ads

void Advertisements::ShowAppOpenAd(const std::string& position) {
  if (debugMode) return;
  // Written before a network is chosen, so the placement changes even when no ad can be shown.
  positionShowAppOpen = position;
  const auto show = [](ICustomAds& network) { network.ShowAppOpenAd(); };
  tryToShow({.type = Type::AppOpen, .position = position, .show = show});
}

void Advertisements::ShowAppOpenAdWithNoConditions(const std::string& position,
                                                   Action AppOpenAdClosed) {
  // Captures by reference, unlike the other requests, because handOver runs inside this call and
  // no popup delay comes between. Going through tryToShow would need a copy.
  const auto show = [&](ICustomAds& network) { network.ShowAppOpenAd(AppOpenAdClosed); };
  const ShowRequest request{.type = Type::AppOpen, .position = position, .show = show};
  if (const Ref<ICustomAds> network = acceptRequest(request)) {
    handOver(*network, request);
  } else {
    callIfSet(AppOpenAdClosed);
  }
}

void Advertisements::ShowAppOpenAdWithConditions(const std::string& position,
                                                 Action AppOpenAdClosed) {
  // A refusal by the caps still runs the callback, so the caller can carry on either way.
  if (!CanShowOpenAd()) return callIfSet(AppOpenAdClosed);
  ShowAppOpenAdWithNoConditions(position, std::move(AppOpenAdClosed));
}

void Advertisements::ShowAppOpenWhenLoading(const std::string& position, Action AppOpenAdClosed) {
  ShowAppOpenAdWithNoConditions(position, std::move(AppOpenAdClosed));
}

void Advertisements::ShowAppOpenWhenLoading(Action actionCompleted) {
  const auto show = [=, this] { ShowAppOpenWhenLoading("aoa_open", actionCompleted); };
  start(waitForAd(Type::AppOpen, show, actionCompleted));
}

void Advertisements::whenPaused(bool isPause) {
  // Acts on the return to the app only; the call for going into the background ends here.
  if (isPause || !isCanShowAppopenInGameplay || disableAutoShowAppOpenWhenAppPause) return;
  // Availability is checked before ShowAppOpenAd, which would otherwise overwrite the placement
  // with "aoa_resume" for an ad that never comes.
  if (CanShowOpenAd() && IsAppOpenAvailable()) ShowAppOpenAd("aoa_resume");
}

// What the three have in common

bool Advertisements::tryToShow(ShowRequest request) {
  const Ref<ICustomAds> network = acceptRequest(request);
  // The sequence gets its own network reference and request, since it can outlive this call. The
  // true returned below means accepted, not yet shown.
  if (network) start(showAfterLoadingPopup(network, std::move(request)));
  return bool{network};
}

/// Picks the network and stamps the request, so that the caps count from now.
Ref<ICustomAds> Advertisements::acceptRequest(const ShowRequest& request) {
  const Ref<ICustomAds> network = debugMode ? nullptr : chooseNetwork(request);
  // Without a network neither placement nor time is touched, so a failed request does not hold
  // back the next one.
  if (network) {
    *placementOf(request.type) = request.position;
    // Stamped on acceptance, not on opening, so a second request made during the popup delay is
    // already measured against this one. An ad that later fails to show counts too.
    timeShow_[enumIndex(request.type)] = Time::now();
  }
  return network;
}

Ref<ICustomAds> Advertisements::chooseNetwork(const ShowRequest& request) const {
  const FormatRow& format = rowOf(request.type);
  // The preferred network is tried alone first. If it has nothing, the choice below starts again
  // among the networks for this type.
  if (request.preferred) {
    const auto network = UseOrder(only(*request.preferred, serving(request.type)), request.type);
    trace("{} from {}{}", format.label, enumName(*request.preferred),
          network ? " is available" : " is NOT available");
    if (network) return network;
  }
  const Ref<ICustomAds> network = pick(request.type);
  if (network) trace("{}{}", format.pickedLine, network->description());
  return network;
}

// Takes its arguments by value, because they must last across the wait. The popup is not hidden
// here; relay does that when the network reports back.
Sequence Advertisements::showAfterLoadingPopup(Ref<ICustomAds> network, ShowRequest request) {
  if (enableLoadingShow) {
    if (const Ref<ZepCommonCanvas> overlay = ZepCommon::UI()) {
      overlay->PopupLoading->ShowLoading(true, kLoadingPopupTimeOut);
    }
    co_await realSeconds(timeLoadingShow);
  }
  handOver(*network, request);
}

void Advertisements::handOver(ICustomAds& network, const ShowRequest& request) {
  request.show(network);
  // The banner returns through relay's BannerBack effect once the ad closes or fails.
  if (this->*rowOf(request.type).hidesBanner) HideBanner();
  if (isShowingMrec_) request.type == Type::AppOpen ? HideMrecForAppOpen() : HideMrec();
  // Marks the hand-over, not the opening, so it goes out even if the ad then fails to show. relay
  // raises the matching OnAdHide.
  OnAdShow(request.type);
}

Sequence Advertisements::waitForAd(Type type, Action show, Action giveUp) {
  // The wait record belongs to the type, not to the call, so a later call has only the remaining
  // time, and none once an ad was shown.
  LoadingWait& wait = type == Type::AppOpen ? appOpenWait_ : interstitialWait_;
  // Both types use the app-open start interval as their limit. An interval of 5 gives about 50
  // checks; at 0 the loop is skipped and giveUp runs at once.
  while (wait.waited < intervalAppOpenFromStart && !wait.isShowed) {
    co_await seconds(kLoadingWaitStep);
    // isShowed is tested again because another wait on the same record may have shown its ad
    // during the pause.
    if (!wait.isShowed && pick(type)) {
      // Set before show() runs, so that other waits on this record stop.
      wait.isShowed = true;
      show();
      co_return;
    }
    wait.waited += kLoadingWaitStep;
  }
  // Reached when time is up or another wait has shown its ad.
  callIfSet(giveUp);
}

}  // namespace ZepToolKit
