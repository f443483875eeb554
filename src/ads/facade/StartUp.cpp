// The facade's start-up, and the consent step inside it.

#include "ads/Advertisements.h"
#include "ads/ConsentPopup.h"
#include "ads/admob/CustomAdmob.h"
#include "ads/max/CustomAppLovin.h"
#include "toolkit/ZepCommon.h"
#include "toolkit/ZepCommonConfig.h"
#include "toolkit/ZepCommonConst.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepRemoteConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonReader.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Screen.h"
#include "engine/http/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"

namespace ZepToolKit {
namespace {

constexpr const char* kSettingsFile = "settings/AdSettingsData.json";
// The enumerator names serve as the keys of the stored answers, so renaming one would orphan the
// answers players have already given.
constexpr auto kGdprKey = enumName(MobileAdsConstants::UserConsent);
constexpr auto kCcpaKey = enumName(MobileAdsConstants::CcpaConsent);

// Finds an order that puts the popup in front: a highest canvas of 10 gives 11, and a scene
// without canvases gives 2.
int sortingOrderAboveAllCanvases() {
  const auto canvases = Scenes::root().getAllInChildren<Canvas>();
  if (canvases.empty()) return 2;
  const auto top = std::ranges::max(canvases, {}, [](Ref<Canvas> c) { return c->sortingOrder; });
  return Advertisements::IncreaseSortingOrder(top->sortingOrder);
}

}  // namespace

// Runs once; later calls return at the first line. The flag is set before the consent step, so
// that an answer given while the window is open passes through storeConsent to the adapters right
// away. The rest of the start-up waits in the callback.
void Advertisements::Initialize() {
  if (initialized_) return;
  Log::info("======> Start Init Ads");
  ZepCommon::Instance()->Initialize();
  initialized_ = true;
  InitAdSettings(boundTo(this, [this] {
    ZepFirebase::Instance()->RequestNotificationPermissionsAndroid13();
    start(WaitForConsent([this] { ContinueInitialization(); }));
  }));
}

// The waiting is already over when this runs, since InitAdSettings calls back only after the
// consent step. Continue therefore runs first, and the coroutine then lasts one more frame.
Sequence Advertisements::WaitForConsent(Action Continue) {
  Continue();
  co_await nextFrame();
}

// Adds the adapter only if the settings have a row for the network with useSDK on. Otherwise the
// network never enters allAdvertisers_ and takes no part in consent, ordering or requests.
template <class Adapter>
void Advertisements::addAdvertiser(SupportedAdvertisers network) {
  const auto& rows = adSettings->advertiserSettings;
  const auto row = std::ranges::find(rows, network, &AdvertiserSettings::advertiser);
  if (row == rows.end() || !row->useSDK) return;
  allAdvertisers_.push_back({.advertiser = network,
                             .useGDPR = row->useGDPR,
                             .advertiserScript = object().add<Adapter>(*this),
                             .mediationSettings = adSettings->GetAdvertiserSettings(network),
                             .platformSettings = adSettings->GetPlaftormSettings(network)});
}

// Once the settings are loaded, the callback runs now if no question is needed or no window can be
// opened; otherwise the window receives it. Without settings it is not called and start-up ends
// here. AdMob is added first, so it is also first in line for the consent window and wins ties in
// the ad order.
void Advertisements::InitAdSettings(Action consentPopupClosed) {
  LogDebugGameProces("Mobile Ads", "Import Ad Settings");
  ImportAdSettings();
  if (!adSettings) return;
  addAdvertiser<CustomAdmob>(SupportedAdvertisers::Admob);
  addAdvertiser<CustomAppLovin>(SupportedAdvertisers::AppLovin);

  // Offline, the question waits for a later launch.
  if (UserConsentWasSet() || !ZepCommon::IsInternetAvailability()) {
    LogDebugGameProces("Mobile Ads", "GDPR was consent and auto pass");
    consentPopupClosed();
  } else if (!openConsentWindow(consentPopupClosed)) {
    consentPopupClosed();
  }
}

void Advertisements::ImportAdSettings() {
  // adSettings stays null in this case, which InitAdSettings and LoadFile check before using it.
  if (!Assets::exists(kSettingsFile)) {
    Log::error(
        "Zep Ads Plugin is not properly configured. Go to ZepPlugins > Mobile Ads to set up the "
        "plugin. See the documentation");
    return;
  }
  adSettings = AdSettings::read(JsonReader::fromText(Assets::read(kSettingsFile), kSettingsFile));
  // Replaces the facade's whole tuning part in one assignment. Remote overrides have to come after
  // it, or they would be overwritten.
  static_cast<AdTuning&>(*this) = adSettings->tuning;

  const Ref<ZepRemoteConfig> remote = ZepFirebase::RemoteConfig();
  if (remote && remote->IsFetchSuccess) overrideFrom(*remote);

  // The global switches can only turn debugging off: a debugLog of true with DisableAllDebugLog
  // set gives false, and a debugLog of false stays false.
  debug = adSettings->debugLog && !ZepCommonConst::get().DisableAllDebugLog;
  debugMode = adSettings->debugMode && !ZepCommonConst::get().DisableAllDebugMode;
}

// Opens at most one window, for the first network that qualifies. True means the window now holds
// the callback; on false the caller has to continue by itself. A network other than AdMob needs
// useGDPR plus either its own window or both prefabs, so AppLovin, which has no window, depends on
// the popup.
bool Advertisements::openConsentWindow(const Action& consentPopupClosed) {
  const Prefab canvas = Prefabs::find(adSettings->consentCanvas);
  const Prefab popup = Prefabs::find(adSettings->consentPopup);
  for (const Advertiser& network : allAdvertisers_) {
    // AdMob's own flow always runs: it is what knows whether a form is due.
    const bool usesOwnWindow =
        network.advertiser == SupportedAdvertisers::Admob ||
        (network.useGDPR && network.advertiserScript->HasBuiltInConsentWindow());
    if (!usesOwnWindow && !(network.useGDPR && canvas && popup)) continue;

    LogDebugGameProces("Mobile Ads", "Show GDPR");
    if (usesOwnWindow) {
      network.advertiserScript->ShowBuiltInConsentWindow(consentPopupClosed);
    } else {
      LoadPopup(canvas, popup, consentPopupClosed);
    }
    return true;
  }
  return false;
}

void Advertisements::LoadPopup(const Prefab& canvas, const Prefab& popup,
                               Action consentPopupClosed) {
  // Measured before the new canvas exists, so that it is not compared with itself.
  const int sortingOrder = sortingOrderAboveAllCanvases();
  const ObjectRef root = instantiate(canvas);
  Canvas& layer = *root->get<Canvas>();
  layer.sortingOrder = sortingOrder;
  // The reference size follows the screen's orientation; a square screen counts as portrait.
  layer.referenceSize = Screen::width() > Screen::height() ? Vec2(1920, 1080) : Vec2(1080, 1920);
  instantiate(popup, root)
      ->get<ConsentPopup>()
      ->Initialize(adSettings->nativePopupText, std::move(consentPopupClosed));
}

// Capping before adding keeps the result at 32767 or below, the largest signed 16-bit value: 5
// gives 6, while 32766 and 32767 both give 32767.
int Advertisements::IncreaseSortingOrder(int oldLayer) { return std::min(oldLayer, 32766) + 1; }

// Reads the stored answers only now, after the consent step, so the adapters start with the
// player's choice. ApplySettings first builds the lists from the settings file; a valid order from
// SetAdOrder or the remote config then replaces them.
void Advertisements::ContinueInitialization() {
  trace("User GDPR consent is set to: {}", enumName(GetUserConsent()));
  trace("User CCPA consent is set to: {}", enumName(GetCCPAConsent()));
  LogDebugGameProces("Mobile Ads", "Init Ads");
  for (const Advertiser& network : allAdvertisers_) {
    network.advertiserScript->InitializeAds(GetUserConsent(), GetCCPAConsent(),
                                            network.platformSettings);
  }
  ApplySettings();
  LoadRemoteConfigAdOrder();
}

void Advertisements::SetUserConsent(bool accept) {
  storeConsent(MobileAdsConstants::UserConsent, accept);
}

void Advertisements::SetCCPAConsent(bool accept) {
  storeConsent(MobileAdsConstants::CcpaConsent, accept);
}

// Stores first, because UpdateUserConsent reads the answers back from the prefs. Before Initialize
// the answer is only stored, and ContinueInitialization hands it over later.
void Advertisements::storeConsent(MobileAdsConstants key, bool accept) {
  SetConsent(enumName(key), accept);
  if (initialized_) UpdateUserConsent();
}

void Advertisements::UpdateUserConsent() {
  for (const Advertiser& network : allAdvertisers_) {
    network.advertiserScript->UpdateConsent(GetUserConsent(), GetCCPAConsent());
  }
}

void Advertisements::SetConsent(std::string_view fileName, bool accept) {
  prefs().setInt(fileName, static_cast<int>(accept ? UserConsent::Accept : UserConsent::Deny));
}

UserConsent Advertisements::GetConsent(std::string_view fileName) {
  return static_cast<UserConsent>(prefs().getInt(fileName));
}

// Tests for the key, not its value, so a stored refusal also counts as an answer and the question
// is not asked again.
bool Advertisements::ConsentWasSet(std::string_view fileName) { return prefs().has(fileName); }
UserConsent Advertisements::GetUserConsent() { return GetConsent(kGdprKey); }
UserConsent Advertisements::GetCCPAConsent() { return GetConsent(kCcpaKey); }
bool Advertisements::UserConsentWasSet() { return ConsentWasSet(kGdprKey); }
bool Advertisements::CCPAConsentWasSet() { return ConsentWasSet(kCcpaKey); }

void Advertisements::CheckInternetAvailability(Action completeMethodSuccess,
                                               Action completeMethodFail) {
  CheckInternetConnection([completeMethodSuccess, completeMethodFail](bool isOnline) {
    // Either callback may be empty, in which case that outcome is ignored.
    const Action& outcome = isOnline ? completeMethodSuccess : completeMethodFail;
    if (outcome) outcome();
  });
}

// Asks only the first configured address. With none configured the answer is false at once and no
// request is sent; otherwise it comes with the response, and a response that is not ok counts as
// offline.
void Advertisements::CheckInternetConnection(BoolCallback syncResult) {
  const auto& addresses = ZepCommonConfig::get().DomainsCheckInternet;
  if (addresses.empty()) return syncResult(false);
  Http::send({.url = addresses.front(), .timeout = 3}, this,
             [syncResult](const HttpResponse& response) { syncResult(response.ok()); });
}

void Advertisements::LogDebugGameProces(const std::string& logname, const std::string& msg) {
  ZepCommon::LogDebugGameProces(logname, msg);
}

}  // namespace ZepToolKit
