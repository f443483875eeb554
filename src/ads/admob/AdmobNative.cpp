// AdMob's native ads.

#include "ads/Advertisements.h"
#include "ads/admob/CustomAdmob.h"
#include "ads/util/BoolText.h"
#include "toolkit/ZepCommon.h"

namespace ZepToolKit {
namespace {

using Element = admob::NativeAd::Element;

/// By `NativeAdComponentType`.
constexpr std::array<Element, enumCount<NativeAdComponentType>> kElements{
    Element::Image,        Element::Icon,  Element::AdChoices,
    Element::Headline,     Element::Body,  Element::Advertiser,
    Element::CallToAction, Element::Store, Element::Price};

NativeAdData dataOf(const admob::NativeAd::Assets& assets) {
  return {.IconTexture = assets.icon,
          .IconAdChoicesTexture = assets.adChoicesLogo,
          .ImageTextures = assets.images,
          .HeadlineText = assets.headline,
          .BodyText = assets.body,
          .CallToActionText = assets.callToAction,
          .AdvertiserText = assets.advertiser,
          .Store = assets.store,
          .StarRating = assets.starRating};
}

}  // namespace

void CustomAdmob::LoadNativeAd() {
  if (nativeUnit_.id.empty() || !passesOnlineCheck(nativeUnit_)) return;
  facade().HandleNativeCallLoad(reportOn(nativeUnit_, Step::call_load));
  trace("==> Request Native Ads, current loading is {}, ad is ready {}",
        boolText(isNativeAdLoading_), boolText(nativeAdReady_));
  // Allows one ad at a time. The call_load report above therefore counts attempts, while the
  // request report below is made only when a request really goes out.
  if (isNativeAdLoading_ || nativeAdReady_) return;

  // Both outcome handlers clear this again; while it is set, further loads stop at the check
  // above.
  isNativeAdLoading_ = true;
  facade().HandleNativeRequest(reportOn(nativeUnit_, Step::request));
  sdk().loadNative(nativeUnit_.id, CreateRequest(SupportedAdTypes::Native), nativeEvents());
}

// The click report hangs on the opening event: HandleNativeAdOpening sends both clicked and open,
// while the closed and clicked events here are only logged.
admob::NativeEvents CustomAdmob::nativeEvents() {
  const auto handler = [this](auto method) { return boundTo(this, std::bind_front(method, this)); };
  return {.loaded = handler(&CustomAdmob::HandleNativeAdLoaded),
          .loadFailed = handler(&CustomAdmob::HandleNativeAdFailedToLoad),
          .opening = handler(&CustomAdmob::HandleNativeAdOpening),
          .closed = boundTo(this, [this] { trace("==> Native Ad Closed"); }),
          .clicked = boundTo(this, [this] { trace("==> Native Ad Clicked"); })};
}

void CustomAdmob::HandleNativeAdLoaded(std::unique_ptr<admob::NativeAd> ad) {
  trace("==>  Handle On Native Ads Loaded");
  nativeUnit_.retries = 0;
  nativeAd_ = std::move(ad);
  nativeAdReady_ = true;
  isNativeAdLoading_ = false;
  // The new ad has no views yet. A full set left over from the last ad would make
  // IsNativeAdAvailable and GetNativeAdData treat this one as used up.
  registeredElements_.reset();
  facade().HandleNativeLoaded(reportOn(nativeUnit_, Step::loaded));
}

void CustomAdmob::HandleNativeAdFailedToLoad(const admob::Error& error) {
  trace("==>  Handle On Native Ads Load Failed {}", error.message);
  facade().HandleNativeAdLoadFailed(loadFailureOf(nativeUnit_, error.message));
  // Must be cleared before the retry, since LoadNativeAd gives up while a load is marked as
  // running.
  isNativeAdLoading_ = false;
  retryLater(nativeUnit_, [this] { LoadNativeAd(); });
}

void CustomAdmob::HandleNativeAdOpening() {
  trace("==> Native Ad Opening");
  facade().HandleNativeClicked(reportOn(nativeUnit_, Step::clicked));
  facade().HandleNativeOpen(reportOn(nativeUnit_, Step::open));
}

// Runs on each update. Being offline resets the retry count; the first update that finds the
// connection back releases a locked reload once, and loads only if no ad is available.
void CustomAdmob::watchConnectionForNative() {
  if (!ZepCommon::IsInternetAvailability()) {
    nativeUnit_.retries = 0;
  } else if (std::exchange(nativeUnit_.isLockReload, false) && !IsNativeAdAvailable()) {
    LoadNativeAd();
  }
}

// More than a query: once all elements are registered the ad counts as used up, so asking tries to
// load the next one and answers false.
bool CustomAdmob::IsNativeAdAvailable() {
  if (!registeredElements_.all()) return nativeAdReady_;
  LoadNativeAd();
  return false;
}

// The first call after a load takes the assets of the fresh ad and schedules its successor. Later
// calls return the same stored data until another ad arrives, or nothing once all elements are
// registered.
std::optional<NativeAdData> CustomAdmob::GetNativeAdData() {
  facade().HandleNativeAdCallShow(reportOn(nativeUnit_, Step::call_show));
  if (registeredElements_.all()) return std::nullopt;
  facade().HandNativeShowing();
  // Clearing the ready flag is what lets the reload below through, as LoadNativeAd refuses while
  // an ad is ready. nativeAd_ itself stays held until the next one replaces it, so views can still
  // be registered on it.
  if (std::exchange(nativeAdReady_, false)) {
    currentNativeAd_ = dataOf(nativeAd_->assets());
    reloadAfter(nativeUnit_, 0, [this] { LoadNativeAd(); });
  }
  return currentNativeAd_;
}

// Gives the object to the first component type not yet taken, in enum order. With indices 0 and 1
// taken, it becomes index 2, which kElements maps to AdChoices. Once all are taken, the call does
// nothing.
void CustomAdmob::NativeAdRegisterSceneObject(ObjectRef obj) {
  for (const NativeAdComponentType type : enumValues<NativeAdComponentType>()) {
    if (registeredElements_[enumIndex(type)]) continue;
    registeredElements_.set(enumIndex(type));
    return NativeAdRegisterSceneObject(type, obj);
  }
}

// Leaves registeredElements_ alone, so a direct call does not count towards the full set. Without
// an ad it does nothing, and a type beyond the table makes at() throw.
void CustomAdmob::NativeAdRegisterSceneObject(NativeAdComponentType type, ObjectRef obj) {
  if (nativeAd_) nativeAd_->registerView(kElements.at(enumIndex(type)), obj);
}

}  // namespace ZepToolKit
