// The ads that share the screen with the game: the banner, the medium rectangle and native ads.

#include "ads/Advertisements.h"
#include "ads/util/BoolText.h"
#include "toolkit/ZepCommon.h"

namespace ZepToolKit {
namespace {

// Stands in when no banner network has been asked yet or the one asked answers 0, as the MAX
// adapter does.
constexpr float kDefaultBannerHeight = 100;  // pixels
constexpr float kBannerReturnDelay = 0.5f;   // real seconds

void warnOfNoNativeNetwork() { Log::warning("[Error] Current Native Advertiser NULL"); }

}  // namespace

// The banner

void Advertisements::ShowBanner() {
  if (debugMode) return;
  // A fresh request makes the banner networks candidates again and lifts the stop left by
  // HideBanner or DestroyBanner. Without this, a failed load would end the search at once in
  // BannerDisplayedResult.
  restartBannerSearch();
  LoadBanner();
}

void Advertisements::ShowBanner(BannerType bannerType, BannerPosition bannerPosition) {
  // Type and edge are stored before the request because the adapter reads them back from the
  // facade while it creates the banner.
  adsBannerType = bannerType;
  adsBannerPosition = bannerPosition;
  ShowBanner();
}

// Tries one network first. If it is not in the banner list, the ordinary search runs instead; if
// it is asked and fails, BannerDisplayedResult carries on with the other networks.
void Advertisements::ShowBanner(SupportedAdvertisers advertiser) {
  restartBannerSearch();
  const Advertisers wanted = only(advertiser, GetBannerAdvertisers());
  if (wanted.empty()) {
    trace("{} has no banner ads", enumName(advertiser));
    return LoadBanner();
  }
  trace("Specific banner loaded from {}", wanted.front().advertiserScript->description());
  askForBanner(wanted.front().advertiserScript);
}

void Advertisements::restartBannerSearch() {
  for (const Advertiser& network : GetBannerAdvertisers()) {
    network.advertiserScript->ResetBannerUsage();
  }
  hideBanners_ = false;
}

/// Asks the first network that has not been tried since the search began.
void Advertisements::LoadBanner() {
  // A null pick ends the search: the networks in the list are then either unavailable or already
  // used since the last restartBannerSearch.
  if (const Ref<ICustomAds> network = pick(SupportedAdTypes::Banner)) {
    trace("Banner loaded from {}", network->description());
    askForBanner(network);
  } else {
    isBannerOnScreen_ = false;
    trace("No Banners Available");
  }
}

// The network is recorded before it answers, so ForceShowBanner, GetBannerHeight and
// DelayShowBanner work with the one asked last, whether or not its banner loads.
void Advertisements::askForBanner(Ref<ICustomAds> network) {
  currentBannerAdvertiser_ = network;
  network->ShowBanner([this](bool displayed) { BannerDisplayedResult(displayed); });
}

// Drives the search: a failure calls LoadBanner, which asks the next network and leads back here.
// With two networks that both fail, the second failure finds no candidate and LoadBanner marks the
// banner as off screen. The loop relies on each adapter reporting BannerAlreadyUsed once it has
// been asked.
void Advertisements::BannerDisplayedResult(bool succesfullyDisplayed) {
  if (succesfullyDisplayed) {
    isBannerOnScreen_ = true;
    return trace("Banner is on screen");
  }
  if (debug) {
    constexpr std::string_view kLine = "Banner failed to load -> trying another advertiser";
    writeDebugLine(kLine, fmt::format("{} hideBanners={}", kLine, boolText(hideBanners_)));
  }
  // The banner may have been hidden while a load was under way. Going on would bring up another
  // network's banner after the game took banners down.
  if (hideBanners_) return writeDebugLine("Stop Loading Banners");
  LoadBanner();
}

void Advertisements::ShowBannerCollap() {
  if (CanShowCollapsibleBanner()) ForceReloadBanner();
  ForceShowBanner();
}

void Advertisements::ForceReloadBanner() {
  for (const Advertiser& network : GetBannerAdvertisers()) {
    network.advertiserScript->ForceReloadBanner();
  }
}

// Goes straight to the network asked last, without restarting the search. The callback only logs,
// so a failure here does not move on to another network. With no current network or no available
// banner it falls back to a full ShowBanner.
void Advertisements::ForceShowBanner() {
  if (currentBannerAdvertiser_ && IsBannerAvailable()) {
    currentBannerAdvertiser_->ShowBanner(
        [](bool displayed) { Log::info("Force Show Banner {}", boolText(displayed)); });
  } else {
    ShowBanner();
    Log::info("Force Load - Show Banner ");
  }
}

bool Advertisements::CanShowCollapsibleBanner() const {
  // A stored time of 0 means none has been recorded, so the interval does not apply. With an
  // interval of 30 and a time of 100, a call at 120 is too soon (20 < 30) and one at 130 is not.
  const bool isTooSoon =
      timeShowCollapsibleBanner_ > 0 &&
      Time::now() - timeShowCollapsibleBanner_ < intervalBetweenCollapsibleBanner;
  return useAdmobCollapsibleBanner && !isTooSoon &&
         Time::now() > intervalCollapsibleBannerFromStart;
}

void Advertisements::SetTimeShowCollapsibleBanner() { timeShowCollapsibleBanner_ = Time::now(); }

void Advertisements::HideBanner() {
  if (debug) writeDebugLine("Hide Banners", "Hide banners");
  takeBannersDown(&ICustomAds::HideBanner);
}

void Advertisements::DestroyBanner() {
  if (debug) writeDebugLine("Destroy Banners", "Destroy banners");
  takeBannersDown(&ICustomAds::DestroyBanner);
}

// Sets the flag before calling the networks, so a load failure that arrives during or after the
// takedown cannot start another banner. It walks allAdvertisers_ rather than the banner list,
// which reaches networks that a changed order has dropped from that list.
void Advertisements::takeBannersDown(void (ICustomAds::*takeDown)()) {
  hideBanners_ = true;
  for (const Advertiser& network : allAdvertisers_) (*network.advertiserScript.*takeDown)();
  isBannerOnScreen_ = false;
}

bool Advertisements::IsBannerAvailable() const {
  return std::ranges::any_of(GetBannerAdvertisers(), [](const Advertiser& network) {
    return network.advertiserScript->IsBannerAvailable();
  });
}

float Advertisements::GetBannerHeight() const {
  const float height = currentBannerAdvertiser_ ? currentBannerAdvertiser_->BannerHeight() : 0;
  return height > 0 ? height : kDefaultBannerHeight;
}

void Advertisements::bringBannerBack() { start(DelayShowBanner()); }

// A medium rectangle that still counts as showing takes precedence and returns at once, at the
// bottom centre; otherwise the banner returns after the delay.
Sequence Advertisements::DelayShowBanner() {
  if (!currentBannerAdvertiser_) co_return;
  if (isShowingMrec_) {
    ShowMRec(MrecPosition::BottomCenter);
    co_return;
  }
  co_await realSeconds(kBannerReturnDelay);
  ForceShowBanner();
}

/// Asks for the banner again when the connection returns.
void Advertisements::update() {
  const bool isOffline = !ZepCommon::IsInternetAvailability();
  // Reacts to the change, not the state. Over the updates offline, offline, online, online, the
  // exchange returns the previous value, so only the third one sees "was offline" together with
  // "is online" and calls ShowBanner.
  if (std::exchange(isLockReloadBanner_, isOffline) && !isOffline) ShowBanner();
}

// The medium rectangle

bool Advertisements::IsMrecReady() const {
  const Ref<ICustomAds> network = GetMrecAdvertiser();
  return network && network->IsMrecAvailable();
}

// If no rectangle is ready, the network, flag and position all stay as they were. The position is
// stored before the call so that the adapter can read it from the facade.
void Advertisements::ShowMRec(MrecPosition position) {
  if (!IsMrecReady()) return;
  currentMrecAdvertiser_ = GetMrecAdvertiser();
  isShowingMrec_ = true;
  adsMrecPosition = position;
  currentMrecAdvertiser_->ShowMRec();
}

void Advertisements::HideMrec() {
  if (!currentMrecAdvertiser_) return;
  // Clearing the flag makes DelayShowBanner bring back the banner instead of the rectangle.
  isShowingMrec_ = false;
  currentMrecAdvertiser_->HideMRec();
}

// Leaves isShowingMrec_ set, unlike HideMrec, so bringBannerBack can restore the rectangle
// afterwards.
void Advertisements::HideMrecForAppOpen() {
  if (currentMrecAdvertiser_) currentMrecAdvertiser_->HideMRec();
}

void Advertisements::DestroyMrec() {
  if (!currentMrecAdvertiser_) return;
  isShowingMrec_ = false;
  currentMrecAdvertiser_->DestroyMrec();
}

// Native ads

std::optional<NativeAdData> Advertisements::GetNativeData(const std::string& position) {
  positionShowNativeAd = position;
  // The network picked here stays current for the later load, data and register calls.
  currentNativeAdvertiser_ = GetNativeAdvertiser();
  return GetCurrentNativeData();
}

std::optional<NativeAdData> Advertisements::GetCurrentNativeData() {
  return currentNativeAdvertiser_ ? currentNativeAdvertiser_->GetNativeAdData() : std::nullopt;
}

bool Advertisements::IsNativeAdReady() const {
  const Ref<ICustomAds> network = GetNativeAdvertiser();
  return network && network->IsNativeAdAvailable();
}

void Advertisements::LoadNativeAd() {
  // Until GetNativeData has picked a network, the load goes to each network in the native list.
  if (currentNativeAdvertiser_) return currentNativeAdvertiser_->LoadNativeAd();
  for (const Advertiser& network : serving(SupportedAdTypes::Native)) {
    network.advertiserScript->LoadNativeAd();
  }
  warnOfNoNativeNetwork();
}

void Advertisements::NativeAdRegisterSceneObject(ObjectRef obj) {
  if (!currentNativeAdvertiser_) return warnOfNoNativeNetwork();
  currentNativeAdvertiser_->NativeAdRegisterSceneObject(obj);
}

void Advertisements::NativeAdRegisterSceneObject(NativeAdComponentType type, ObjectRef obj) {
  if (!currentNativeAdvertiser_) return warnOfNoNativeNetwork();
  currentNativeAdvertiser_->NativeAdRegisterSceneObject(type, obj);
}

}  // namespace ZepToolKit
