/*
 * Runs the start-up of the Firebase-related services and counts sessions and days. Initialize
 * loads the stored activity and the settings, adds the service components to its own object and
 * hands over to startUp, which waits for the dependency check and then starts what the settings
 * enable. Success and failure both pass through reportOutcome, and both end with the base
 * analytics events. The activity record is kept in memory and goes back to the preferences through
 * SaveData, for instance on a pause or on quitting.
 */
#include "toolkit/ZepFirebase.h"

#include "toolkit/PersistentComponent.h"
#include "toolkit/ZepAdjust.h"
#include "toolkit/ZepAnalytics.h"
#include "toolkit/ZepCommon.h"
#include "toolkit/ZepDebugLog.h"
#include "toolkit/ZepFirebaseData.h"
#include "toolkit/ZepLevelTracking.h"
#include "toolkit/ZepRemoteConfig.h"
#include "platform/Device.h"
#include "platform/Messaging.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Services.h"
#include "engine/prefs/Prefs.h"

namespace ZepToolKit {

namespace {

// The stored record is found by the enumerator's name, so renaming it would lose the saved session
// and day counts.
constexpr std::string_view kActivityKey = enumName(ZepFirebaseDataKey::ZepFirebaseUserActive);
constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
constexpr int kAndroid13 = 33;

}  // namespace

Ref<ZepFirebase> ZepFirebase::Instance() {
  if (!instance_) instance_ = makePersistentComponent<ZepFirebase>("ZepFirebase");
  return instance_;
}

Ref<ZepAnalytics> ZepFirebase::Analytics() { return instance_ ? instance_->analytics_ : nullptr; }

Ref<ZepRemoteConfig> ZepFirebase::RemoteConfig() {
  return instance_ ? instance_->remoteConfig_ : nullptr;
}

Ref<ZepAdjust> ZepFirebase::Adjust() { return instance_ ? instance_->adjust_ : nullptr; }

Ref<ZepLevelTracking> ZepFirebase::LevelTracking() {
  return instance_ ? instance_->levelTracking_ : nullptr;
}

void ZepFirebase::Initialize() {
  if (initialized_) return;
  // ZepCommon goes first, because enableDebug_ below reads its DisableAllDebugLog and the remote
  // config probe reads its address list.
  ZepCommon::Instance()->Initialize();
  initialized_ = true;
  TimeStart = Time::now();
  importData();
  enableDebug_ = firebaseSettings.debugMode && !ZepCommonConst::get().DisableAllDebugLog;
  countUserActivity();
  addServices();
  start(startUp());
}

/// Without its settings every service stays off, and the game plays on its built-in values.
void ZepFirebase::importData() {
  // Read outside the try, so the counts are loaded even when the settings are missing.
  userActiveData = UserActiveData::fromJson(prefs().getString(kActivityKey));
  try {
    firebaseSettings = FirebaseSettings::load();
  } catch (const AssetError& error) {
    ZepDebugLog::LogDebug("Not Found Mod Setting. Go to ZepPlugins > Mod for setting!");
    Log::error("{}", error.what());
  }
}

void ZepFirebase::countUserActivity() {
  const LocalDate today = LocalDate::today();
  // The exchange stores today and yields the previous date in one step. On the very first start
  // that date is empty, so IsUserFirstOpen and IsUserActiveDayChange are both set but
  // UserActiveDay is not raised. The session count goes up either way.
  const std::optional<LocalDate> last = std::exchange(userActiveData.LastActiveDateTime, today);
  const bool isLaterDay = last && today.day > last->day;
  IsUserFirstOpen = !last;
  IsUserActiveDayChange = IsUserFirstOpen || isLaterDay;
  ++userActiveData.UserActiveSession;
  if (isLaterDay) ++userActiveData.UserActiveDay;
  LogDebug(fmt::format("[User Active] Session {0}, Day {1}", userActiveData.UserActiveSession,
                       userActiveData.UserActiveDay));
}

// The components must exist before startUp runs, since reportOutcome uses remoteConfig_ even with
// Firebase turned off.
void ZepFirebase::addServices() {
  analytics_ = object().add<ZepAnalytics>();
  analytics_->EnableAnalytics = firebaseSettings.enableAnalytics;
  analytics_->EnableDebug = enableDebug_;

  remoteConfig_ = object().add<ZepRemoteConfig>();
  remoteConfig_->EnableRemoteConfig = firebaseSettings.enableRemoteConfig;
  remoteConfig_->EnableDebug = enableDebug_;

  adjust_ = object().add<ZepAdjust>();
  adjust_->customAdjustEvents = firebaseSettings.CustomAdjustEvents;
  adjust_->EnableAdjust = firebaseSettings.enableAdjust;
  adjust_->enableDebug = enableDebug_;

  levelTracking_ = object().add<ZepLevelTracking>();
}

// Polls once a frame until the dependency check has answered. With Firebase disabled the flag is
// set at once, so the loop does not wait.
Sequence ZepFirebase::startUp() {
  if (firebaseSettings.enableFirebase) {
    checkDependencies();
  } else {
    IsCheckDependencyFirebaseDone = true;
    reportOutcome(false);
  }
  while (!IsCheckDependencyFirebaseDone) co_await nextFrame();

  if (IsFirebaseInitialized) {
    if (firebaseSettings.enableFCM) subscribeToMessages();
    if (firebaseSettings.enableAnalytics) {
      LogDebugGameProces("Firebase Analytics", "Initializedone");
      analytics_->LoadingStart();
    }
  } else {
    // No fetch follows on this path, so it is declared done here, which raises
    // OnRemoteFetchDoneEvent for whoever waits on it.
    remoteConfig_->SetFetchDone();
  }
  sendBaseEvents();
}

void ZepFirebase::checkDependencies() {
  LogDebugGameProces("Firebase", "Start");
  service<platform::DependencyCheck>().checkAndFix(
      boundTo(this, [this](platform::DependencyStatus status) { dependenciesChecked(status); }));
}

void ZepFirebase::dependenciesChecked(platform::DependencyStatus status) {
  if (status == platform::DependencyStatus::Available) {
    LogDebug("Firebase initialized success!");
    startAvailableServices();
  } else {
    LogDebug(
        fmt::format("Could not resolve all Firebase dependencies: {}", platform::nameOf(status)));
    reportOutcome(false);
  }
  // Set last, so that startUp leaves its loop only once IsFirebaseInitialized holds the outcome.
  IsCheckDependencyFirebaseDone = true;
}

// Needs Initialize to have run: startAvailableServices uses analytics_ and remoteConfig_, which
// addServices creates.
void ZepFirebase::DebugFetchDone() {
  IsCheckDependencyFirebaseDone = true;
  LogDebug("Firebase Debug initialized success!");
  startAvailableServices();
}

// reportOutcome has to come first: it calls remoteConfig_->Initialize, which fills
// customRemoteConfigs, and InitializeRemote throws while that is empty.
void ZepFirebase::startAvailableServices() {
  reportOutcome(true);
  analytics_->IsFirebaseInitialized = true;
  remoteConfig_->IsFirebaseInitialized = true;
  remoteConfig_->InitializeRemote();
}

void ZepFirebase::reportOutcome(bool isAvailable) {
  // Set before the event, so a listener that reads the field sees the same outcome as its
  // argument.
  IsFirebaseInitialized = isAvailable;
  if (OnFirebaseInitializedEvent) {
    // A subscriber that throws must not leave the start-up waiting.
    Errors::contain("a Firebase listener", [&] { OnFirebaseInitializedEvent(isAvailable); });
  }
  LogDebugGameProces("Firebase", fmt::format("Firebase Initialized: {0}", toText(isAvailable)));
  remoteConfig_->Initialize();
}

void ZepFirebase::subscribeToMessages() {
  LogDebugGameProces("Firebase Messaging", "Initialize done");
  // The token lets its holder address this device, so it is kept out of the log.
  const auto onToken = [this](const std::string&) {
    LogDebug("Received Registration Token: ********");
  };
  const auto onMessage = [this](const std::string& sender) {
    LogDebug("Received a new message from: " + sender);
  };
  service<platform::Messaging>().subscribe(
      {.onToken = boundTo(this, onToken), .onMessage = boundTo(this, onMessage)});
}

// The first start ever sends all three campaign events, the first of a later day sends two, and
// another start on the same day sends only the session.
void ZepFirebase::sendBaseEvents() {
  if (IsUserFirstOpen) analytics_->CampaignFirstOpen();
  if (IsUserActiveDayChange) analytics_->CampaignDay();
  analytics_->CampaignSession();
  analytics_->GeneralUserActive();
  analytics_->SetPropertyUserActive();
}

void ZepFirebase::RequestNotificationPermissionsAndroid13() {
  if (!remoteConfig_ || !remoteConfig_->NotificationPermissionsAndroid) return;
  if (ZepFirebaseData::requestPermissionAndroid13()) return;
  // Stored before the dialog opens, so a player who leaves without answering is not asked again.
  ZepFirebaseData::setRequestPermissionAndroid13(true);

  platform::Device& device = service<platform::Device>();
  if (device.kind() != platform::PlatformKind::Android || device.sdkLevel() < kAndroid13) return;
  analytics_->LogEvent("permission_view");
  const auto onAnswer = [this](bool granted) {
    analytics_->LogEvent(granted ? "allow_access_click" : "not_allow_click");
    Log::info("{}{}", kNotificationPermission,
              granted ? " PermissionCallbacks_PermissionGranted ++"
                      : " PermissionCallbacks_PermissionDenied ++");
  };
  device.requestPermission(kNotificationPermission, boundTo(this, onAnswer));
}

void ZepFirebase::whenPaused(bool paused) {
  // Mobile systems may end a paused app without further notice, so the record is saved now and not
  // only on quitting.
  if (paused) SaveData();
}

void ZepFirebase::SaveData() const {
  // Until then the record has not been read, and writing it would erase the stored one.
  if (initialized_) prefs().setString(kActivityKey, userActiveData.toJson());
}

void ZepFirebase::LogDebug(std::string_view text) const {
  if (enableDebug_) ZepDebugLog::LogDebug(text);
}

void ZepFirebase::LogDebugGameProces(std::string_view tag, std::string_view text) const {
  if (enableDebug_) ZepDebugLog::LogDebugGameProces(tag, text);
}

}  // namespace ZepToolKit
