/*
 * Fills a CommonSettings from its JSON asset, member by member, and then refuses the file if it
 * holds members that were not asked for.
 */
#include "toolkit/CommonSettings.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonReader.h"

namespace ZepToolKit {

CommonSettings CommonSettings::load() {
  const std::string asset = "settings/CommonSettingsData.json";
  const auto json = engine::JsonReader::fromText(engine::Assets::read(asset), asset);
  // The field's present value is passed as the fallback, so the defaults in the struct apply to
  // members the file leaves out: without IntervalCheckConnection the interval stays 30.
  const auto read = [&json](std::string_view name, auto& field) { field = json.get(name, field); };

  CommonSettings settings;
  read("GameID", settings.GameID);
  read("BuildInforUrl", settings.BuildInforUrl);
  read("EnableProductBuild", settings.EnableProductBuild);
  read("DisableAllDebugMode", settings.DisableAllDebugMode);
  read("DisableAllDebugLog", settings.DisableAllDebugLog);
  read("DisableInGameDebug", settings.DisableInGameDebug);
  read("PolicyLink", settings.PolicyLink);
  read("TermOfService", settings.TermOfService);
  read("PackageNameIOS", settings.PackageNameIOS);
  read("CustomNameBuild", settings.CustomNameBuild);
  read("CustomPathBuild", settings.CustomPathBuild);
  read("EnableCheckNetworkReachability", settings.EnableCheckNetworkReachability);
  read("EnableCheckInternetConnection", settings.EnableCheckInternetConnection);
  read("IntervalCheckConnection", settings.IntervalCheckConnection);
  read("DomainsCheckInternet", settings.DomainsCheckInternet);
  // Has to follow the last read. A new setting needs its own read above, or a file that contains
  // it is rejected.
  json.rejectUnknownMembers();
  return settings;
}

}  // namespace ZepToolKit
