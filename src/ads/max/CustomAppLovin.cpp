/*
 * Starts the MAX SDK and connects it to the facade's consent answers, ad unit settings and revenue
 * reports. InitializeAds keeps the consent values, takes the unit ids and starts the SDK, which
 * answers later through ApplovinInitialized. Only then are the consent and age flags passed on,
 * the banner listener set and the full-screen loading started. The consent getters and setters
 * work on the same stored answers as Advertisements.
 */
#include "ads/max/CustomAppLovin.h"

#include "ads/Advertisements.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepRemoteConfig.h"
#include "engine/core/Services.h"

namespace ZepToolKit {

CustomAppLovin::CustomAppLovin(Advertisements& facade)
    : NetworkAdapter(facade, {.network = SupportedAdvertisers::AppLovin,
                              .typeName = "CustomAppLovin",
                              .logName = "MAX",
                              .reloadInterval = 20,
                              .reportsEveryShowCall = true,
                              .namesSourceInShowCall = true}) {}

platform::MaxSdk& CustomAppLovin::sdk() { return service<Sdk>(); }

void CustomAppLovin::InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                                   std::span<const PlatformSettings> platformSettings) {
  refreshSettings();
  // Kept before the early return, so a repeated call still updates the values that
  // ApplovinInitialized reads when the SDK answers.
  consent_ = consent;
  ccpaConsent_ = ccpaConsent;
  if (initialized_) return;
  if (debug_) sdk().setVerboseLogging(true);

  const Ref<ZepRemoteConfig> remote = ZepFirebase::RemoteConfig();
  const PlatformSettings* row =
      takeUnitIds(platformSettings, remote ? remote->ApplovinKey : std::nullopt);
  // Leaves initialized_ false, so a later call can try again.
  if (!row) return;
  directedForChildren_ = row->directedForChildren;
  sdk().setTestDevices({GetDeviceID()});
  sdk().initialize(row->appId.id, boundTo(this, [this] { ApplovinInitialized(); }));
  if (facade().enableAppLovinMediationsDebug) sdk().enableCreativeDebugger();

  traceEvent("Start Initialization");
  trace("Applovin Banner ID: {}", bannerUnit_.id);
  trace("Applovin Rewarded Video ID: {}", units_[AdFormat::Rewarded].id);
  trace("Applovin App Open ID: {}", units_[AdFormat::AppOpen].id);
  initialized_ = true;
}

void CustomAppLovin::ApplovinInitialized() {
  traceEvent("Init Complete");
  if (debug_ && facade().enableAppLovinMediationsDebug) sdk().showMediationDebugger();
  // Consent and the age flag are set before anything is loaded, so the first ad requests already
  // respect them.
  UpdateConsent(consent_, ccpaConsent_);
  sdk().setAgeRestrictedUser(directedForChildren_);
  LoadBannerAds();
  startLoadingAndAwaitManualTrigger();
}

void CustomAppLovin::startLoading(bool isManualTrigger) {
  for (const AdFormat format : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded}) {
    if (!isTurnOf(units_[format], isManualTrigger)) continue;
    // The listener goes in before the load, or an early result could be missed.
    sdk().listen(format, eventsOf(format));
    load(format);
  }
}

// MAX reports revenue in US dollars, hence the fixed currency. The micro value is the same amount
// in millionths: 0.0125 becomes 12500.
AdPaidData CustomAppLovin::paidDataOf(const Sdk::AdInfo& ad) {
  return {.DefaultValue = ad.revenue,
          .Value = ad.revenue,
          .MicroValue = ad.revenue * 1e6,
          .CurrencyCode = "USD",
          .Precision = ad.revenuePrecision,
          .AdUnit = ad.adUnitIdentifier,
          .Mediation = ad.networkName};
}

void CustomAppLovin::traceEvent(const char* line) const {
  if (line) trace("{} {}", description(), line);
}

// Consent

void CustomAppLovin::UpdateConsent(UserConsent consent, UserConsent ccpaConsent) {
  // Only an explicit Deny restricts the SDK. With both answers Unset it receives consent true and
  // do-not-sell false.
  sdk().setHasUserConsent(consent != UserConsent::Deny);
  sdk().setDoNotSell(ccpaConsent == UserConsent::Deny);
}

void CustomAppLovin::ShowBuiltInConsentWindow(Action consentPopupClosed) {
  trace("ShowBuiltInConsentWindow Not supported on {}", enumName(SupportedAdvertisers::AppLovin));
  if (consentPopupClosed) consentPopupClosed();
}

bool CustomAppLovin::GDPRConsentWasSet() { return Advertisements::UserConsentWasSet(); }
bool CustomAppLovin::CCPAConsentWasSet() { return Advertisements::CCPAConsentWasSet(); }
UserConsent CustomAppLovin::GetGDPRConsent() { return Advertisements::GetUserConsent(); }
UserConsent CustomAppLovin::GetCCPAConsent() { return Advertisements::GetCCPAConsent(); }

// Writes the key the facade uses but informs this SDK alone, whereas
// Advertisements::SetUserConsent passes the answer to every added network.
void CustomAppLovin::SetGDPRConsent(bool accept) {
  Advertisements::SetConsent(enumName(MobileAdsConstants::UserConsent), accept);
  sdk().setHasUserConsent(accept);
}

void CustomAppLovin::SetCCPAConsent(bool accept) {
  Advertisements::SetConsent(enumName(MobileAdsConstants::CcpaConsent), accept);
  sdk().setDoNotSell(!accept);
}

}  // namespace ZepToolKit
