#pragma once

#include "data/Prelude.h"
#include "toolkit/FirebaseSettings.h"
#include "toolkit/UserActiveData.h"
#include "platform/DependencyCheck.h"

#include <functional>
#include <string_view>

namespace ZepToolKit {

class ZepAdjust;
class ZepAnalytics;
class ZepLevelTracking;
class ZepRemoteConfig;

/// Brings up analytics, remote config, attribution and push messaging, and counts the player's
/// sessions and days.
class ZepFirebase final : public Component {
 public:
  /// Made on first use and kept for the whole run.
  static Ref<ZepFirebase> Instance();

  // Each is empty until `Initialize` has run.
  static Ref<ZepAnalytics> Analytics();
  static Ref<ZepRemoteConfig> RemoteConfig();
  static Ref<ZepAdjust> Adjust();
  static Ref<ZepLevelTracking> LevelTracking();

  /// Only the first call does anything.
  void Initialize();
  /// Carries on as if the dependency check had succeeded.
  void DebugFetchDone();
  /// Asks at most once for each installation, and only if remote config allows it.
  void RequestNotificationPermissionsAndroid13();

  void SaveData() const;
  void OnAppInactive() const { SaveData(); }

  void LogDebug(std::string_view text) const;
  void LogDebugGameProces(std::string_view tag, std::string_view text) const;

  bool IsFirebaseInitialized = false;
  bool IsCheckDependencyFirebaseDone = false;
  UserActiveData userActiveData;
  FirebaseSettings firebaseSettings;
  bool IsUserActiveDayChange = false;  ///< The first start of a new day, or the first ever.
  bool IsUserFirstOpen = false;
  double TimeStart = 0;  ///< Game time at `Initialize`.

  std::function<void(bool isAvailable)> OnFirebaseInitializedEvent;
  Action OnRemoteFetchDoneEvent;

 private:
  void whenPaused(bool paused) override;
  void whenQuitting() override { SaveData(); }

  void importData();
  void countUserActivity();
  void addServices();
  Sequence startUp();
  void checkDependencies();
  void dependenciesChecked(platform::DependencyStatus status);
  void startAvailableServices();
  void reportOutcome(bool isAvailable);
  void subscribeToMessages();
  void sendBaseEvents();

  static inline Ref<ZepFirebase> instance_;
  bool initialized_ = false;
  bool enableDebug_ = false;
  Ref<ZepLevelTracking> levelTracking_;
  Ref<ZepAnalytics> analytics_;
  Ref<ZepRemoteConfig> remoteConfig_;
  Ref<ZepAdjust> adjust_;
};

}  // namespace ZepToolKit
