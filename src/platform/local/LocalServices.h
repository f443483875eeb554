#pragma once

#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalDependencyCheck.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalMessaging.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/ads/LocalAds.h"

#include <filesystem>
#include <string>

namespace platform {

struct LocalServicesDef {
  /// For the journals, the device's id and the activated remote values. Created if need be.
  std::filesystem::path dataFolder;
  /// A file or a URL; empty for the values that ship with the game.
  std::string remoteConfig;
  /// Log links instead of opening them.
  bool logLinks = true;
};

/// Installs every local service in the running engine, and gives access to their switches. The
/// engine owns the services: they last as long as it does, with or without this object.
class LocalServices final {
 public:
  explicit LocalServices(const LocalServicesDef& def);

  LocalDevice& device;
  LocalDependencyCheck& dependencyCheck;
  LocalAnalytics& analytics;
  LocalAttribution& attribution;
  LocalRemoteConfig& remoteConfig;
  LocalMessaging& messaging;
  LocalAds ads;
};

}  // namespace platform
