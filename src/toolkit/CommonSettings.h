#pragma once

#include <string>
#include <vector>

namespace ZepToolKit {

struct CommonSettings {
  /// Reads "CommonSettingsData". Throws `engine::AssetError`.
  static CommonSettings load();

  std::string GameID;
  std::string BuildInforUrl;
  /// Turns on the three switches below.
  bool EnableProductBuild = false;
  bool DisableAllDebugMode = false;
  bool DisableAllDebugLog = false;
  bool DisableInGameDebug = false;
  std::string PolicyLink;
  std::string TermOfService;
  std::string PackageNameIOS;
  std::string CustomNameBuild;
  std::string CustomPathBuild;
  bool EnableCheckNetworkReachability = true;
  bool EnableCheckInternetConnection = true;
  int IntervalCheckConnection = 30;  ///< Seconds.
  /// Left empty, the probe asks the local services.
  std::vector<std::string> DomainsCheckInternet;
};

}  // namespace ZepToolKit
