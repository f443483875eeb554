/*
 * Sets up the AdMob SDK, drives the regular update and builds the request, error and revenue data
 * that the banner, full-screen and native code share. InitializeAds takes the unit ids and consent
 * before it starts the SDK, and InitComplete then sets off the loading. Several SDK events only
 * raise flags, so update must keep running for banner loads, rewards, and the opening and closing
 * of interstitial and rewarded ads to take effect. Consent is kept in members that CreateRequest
 * reads each time.
 */
#include "ads/admob/CustomAdmob.h"

#include "ads/Advertisements.h"
#include "ads/util/BoolText.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepRemoteConfig.h"
#include "engine/core/Services.h"

namespace ZepToolKit {
namespace {

/// A version 4 GUID, in lower case.
std::string randomGuid() {
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[Random::range(0, 16)];
    // No hex digit is a 'y', so a character filled in just above is not replaced again. This place
    // is limited to 8, 9, a or b, which mark the GUID's variant.
    if (digit == 'y') digit = "89ab"[Random::range(0, 4)];
  }
  return guid;
}

}  // namespace

CustomAdmob::CustomAdmob(Advertisements& facade)
    : NetworkAdapter(facade, {.network = SupportedAdvertisers::Admob,
                              .typeName = "CustomAdmob",
                              .logName = "Admob",
                              .reloadInterval = 1,
                              .reportsEveryShowCall = false,
                              .namesSourceInShowCall = false}) {
  // HandleNativeAdLoaded sets no source, unlike the banner and full-screen paths, so native
  // reports carry the network's name from the start.
  nativeUnit_.source = enumName(SupportedAdvertisers::Admob);
}

admob::Sdk& CustomAdmob::sdk() { return service<admob::Sdk>(); }

void CustomAdmob::update() {
  // Clearing first means that what the handlers below retire lives until the next update, well
  // after the callback that dropped it has returned.
  retired_.clear();
  handleWaitingFullScreenEvents();
  handleWaitingBannerEvents();
  watchConnectionForNative();
  watchConnection();
}

void CustomAdmob::InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                                std::span<const PlatformSettings> platformSettings) {
  // Settings are refreshed on every call, while the rest runs until it has succeeded once.
  refreshSettings();
  if (initialized_) return;
  trace("Admob Start Initialization");

  const Ref<ZepRemoteConfig> remote = ZepFirebase::RemoteConfig();
  const PlatformSettings* row =
      takeUnitIds(platformSettings, remote ? remote->AdmobKey : std::nullopt);
  // initialized_ is still false here, so a later call can try again.
  if (!row) return;
  // configureSdk reads this flag, so it has to be set first.
  directedForChildren_ = row->directedForChildren;
  configureSdk();
  trace("Admob Banner ID: {}", bannerUnit_.id);
  trace("Admob Interstitial ID: {}", units_[AdFormat::Interstitial].id);
  trace("Admob Rewarded Video ID: {}", units_[AdFormat::Rewarded].id);
  trace("Admob App Open ID: {}", units_[AdFormat::AppOpen].id);
  trace("Admob Native Ad ID: {}", nativeUnit_.id);
  trace("Admob Directed for children: {}", boolText(directedForChildren_));

  // Consent must be in place before the SDK starts, because InitComplete begins loading and those
  // requests carry the flags.
  takeConsent(consent, ccpaConsent);
  sdk().initialize(boundTo(this, std::bind_front(&CustomAdmob::InitComplete, this)));
  initialized_ = true;
}

void CustomAdmob::configureSdk() {
  admob::RequestConfiguration configuration{.testDeviceIds = {GetDeviceID()}};
  if (directedForChildren_) {
    configuration.maxAdContentRating = admob::RequestConfiguration::Rating::G;
    configuration.childDirected = true;
    configuration.underAgeOfConsent = true;
  }
  sdk().setRequestConfiguration(std::move(configuration));
  sdk().setIosPauseOnBackground(true);
  // The event handlers change members without locking, so they depend on arriving on the main
  // thread.
  sdk().raiseEventsOnMainThread();
}

void CustomAdmob::InitComplete(const std::vector<admob::AdapterStatus>& status) {
  trace("{} Init Complete: ", description());
  for (const admob::AdapterStatus& adapter : status) {
    trace("{} {} {}", adapter.name, adapter.state, adapter.description);
  }
  startLoadingAndAwaitManualTrigger();
}

void CustomAdmob::startLoading(bool isManualTrigger) {
  // Requests go out in this order: native, app open, interstitial, rewarded. The banner is absent
  // because ShowBanner loads it on demand.
  if (isTurnOf(nativeUnit_, isManualTrigger)) LoadNativeAd();
  for (const AdFormat format : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded}) {
    if (isTurnOf(units_[format], isManualTrigger)) load(format);
  }
}

admob::Request CustomAdmob::CreateRequest(SupportedAdTypes supportedAdTypes) {
  admob::Request request{{{"npa", refusesPersonalisedAds_ ? "1" : "0"},
                          {"is_designed_for_families", directedForChildren_ ? "true" : "false"},
                          {"rdp", restrictsDataProcessing_ ? "1" : "0"}}};
  // The exchange clears the flag as it is read, so one ForceReloadBanner leads to at most one
  // collapsible request.
  if (std::exchange(isCallLoadCollapsibleBanner_, false) &&
      supportedAdTypes == SupportedAdTypes::Banner && facade().CanShowCollapsibleBanner()) {
    const bool isAtBottom = facade().adsBannerPosition == BannerPosition::Bottom;
    request.extras.emplace_back("collapsible", isAtBottom ? "bottom" : "top");
    request.extras.emplace_back("collapsible_request_id", randomGuid());
  }
  return request;
}

void CustomAdmob::keepLoadError(const Unit& unit, const admob::Error& error) {
  // There is one entry per ad type, so a newer error replaces the older one.
  loadErrors_[enumIndex(unit.type)] =
      AdLoadFailedData{.ErrorDomain = error.domain,
                       .ErrorCode = std::to_string(error.code),
                       .ErrorMessage = Advertisements::ConvertErrorMessage(error.message),
                       .ErrorResponse = error.responseInfo};
}

// Amounts arrive in millionths of the currency unit. For 2500 micros, Value is 0.0025, while
// DefaultValue and MicroValue both stay at 2500.
AdPaidData CustomAdmob::paidDataOf(const Unit& unit, const admob::AdValue& value) {
  return {.DefaultValue = static_cast<double>(value.micros),
          .Value = static_cast<float>(value.micros) / 1e6f,
          .MicroValue = static_cast<double>(value.micros),
          .CurrencyCode = value.currencyCode,
          .Precision = std::string(enumName(value.precision)),
          .AdUnit = unit.id,
          .Mediation = unit.source};
}

// Consent

void CustomAdmob::UpdateConsent(UserConsent consent, UserConsent ccpaConsent) {
  // Affects later requests only; ads already loaded were requested under the earlier flags.
  takeConsent(consent, ccpaConsent);
  Log::info("Admob Update consent to {} and CCPA {}", enumName(consent), enumName(ccpaConsent));
}

void CustomAdmob::takeConsent(UserConsent consent, UserConsent ccpaConsent) {
  // Relies on the order of UserConsent: values after Accept set the flag, while Accept and
  // anything before it leave it false.
  refusesPersonalisedAds_ = consent > UserConsent::Accept;
  restrictsDataProcessing_ = ccpaConsent > UserConsent::Accept;
}

void CustomAdmob::ShowBuiltInConsentWindow(Action consentPopupClosed) {
  consentWindow_.open(GetDeviceID(), facade().debug, std::move(consentPopupClosed));
}

// Only logs. The consent flags sent with requests come from takeConsent.
void CustomAdmob::SetGDPRConsent(bool /*accept*/) const {
  trace("Admob does not support SetGDPRConsent. Use build in consent popup for settings");
}

void CustomAdmob::SetCCPAConsent(bool /*accept*/) const {
  trace("Admob does not support SetCCPAConsent. Use build in consent popup for settings");
}

}  // namespace ZepToolKit
