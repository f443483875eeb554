#pragma once

#include <string>
#include <vector>

namespace ZepToolKit {

/// One of the game's own remote keys, with the value it has until the server says otherwise.
struct CustomRemoteConfig {
  std::string key;
  std::string value;
};

/// The tokens under which an analytics event goes to Adjust.
struct CustomAdjustEvent {
  std::string eventName;
  std::string androidToken;
  std::string iosToken;
};

struct FirebaseSettings {
  /// Reads "FirebaseSettingsData". Throws `engine::AssetError`.
  static FirebaseSettings load();

  bool debugMode = false;
  bool enableFirebase = false;
  bool enableRemoteConfig = false;
  bool enableAnalytics = false;
  bool enableFCM = false;
  bool enableAppsFlyer = false;
  bool enableAppsFlyerPaidEvent = false;
  bool enableAppsFlyerAllEvent = false;
  bool enableAdjust = false;
  std::string adjustCSV;  ///< An asset's name.
  int versionForceUpdate = 0;
  int firstLevelShowRate = 0;
  int numberLevelBetweenShowRate = 0;
  bool enableTutorial = false;
  bool notificationPermissionsAndroid = false;
  std::vector<CustomRemoteConfig> CustomRemoteConfigs;
  std::vector<CustomAdjustEvent> CustomAdjustEvents;
};

}  // namespace ZepToolKit
