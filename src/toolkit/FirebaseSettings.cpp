/*
 * Reads the toolkit's Firebase, attribution and rating settings from a JSON asset. The top-level
 * members are read one by one, and the two lists go through a reader function for each entry.
 * Every object, nested or not, is checked for unknown members once its known ones have been read.
 */
#include "toolkit/FirebaseSettings.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonReader.h"

namespace ZepToolKit {

namespace {

using engine::JsonReader;

// An entry must have a key, since without one its value could not be looked up; the value itself
// is not required.
CustomRemoteConfig readRemoteConfig(const JsonReader& json) {
  CustomRemoteConfig entry{.key = json.require<std::string>("key"),
                           .value = json.get<std::string>("value")};
  // Each entry is checked on its own, so a misspelt member inside a list is caught as well as one
  // at the top level.
  json.rejectUnknownMembers();
  return entry;
}

// Only the event name is required, so an event may be given a token for just one platform.
CustomAdjustEvent readAdjustEvent(const JsonReader& json) {
  CustomAdjustEvent event{.eventName = json.require<std::string>("eventName"),
                          .androidToken = json.get<std::string>("androidToken"),
                          .iosToken = json.get<std::string>("iosToken")};
  json.rejectUnknownMembers();
  return event;
}

}  // namespace

FirebaseSettings FirebaseSettings::load() {
  const std::string asset = "settings/FirebaseSettingsData.json";
  const auto json = JsonReader::fromText(engine::Assets::read(asset), asset);
  // Designated initializers must follow the order in which the struct declares its fields, so a
  // new setting goes at the same place in both.
  FirebaseSettings settings{
      .debugMode = json.get<bool>("debugMode"),
      .enableFirebase = json.get<bool>("enableFirebase"),
      .enableRemoteConfig = json.get<bool>("enableRemoteConfig"),
      .enableAnalytics = json.get<bool>("enableAnalytics"),
      .enableFCM = json.get<bool>("enableFCM"),
      .enableAppsFlyer = json.get<bool>("enableAppsFlyer"),
      .enableAppsFlyerPaidEvent = json.get<bool>("enableAppsFlyerPaidEvent"),
      .enableAppsFlyerAllEvent = json.get<bool>("enableAppsFlyerAllEvent"),
      .enableAdjust = json.get<bool>("enableAdjust"),
      .adjustCSV = json.get<std::string>("adjustCSV"),
      .versionForceUpdate = json.get<int>("versionForceUpdate"),
      .firstLevelShowRate = json.get<int>("firstLevelShowRate"),
      .numberLevelBetweenShowRate = json.get<int>("numberLevelBetweenShowRate"),
      .enableTutorial = json.get<bool>("enableTutorial"),
      .notificationPermissionsAndroid = json.get<bool>("notificationPermissionsAndroid"),
      .CustomRemoteConfigs = json.list("CustomRemoteConfigs", readRemoteConfig),
      .CustomAdjustEvents = json.list("CustomAdjustEvents", readAdjustEvent)};
  // Comes after all the reads above, since a member counts as known only through being read.
  json.rejectUnknownMembers();
  return settings;
}

}  // namespace ZepToolKit
