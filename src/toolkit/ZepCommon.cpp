/*
 * Loads the common settings once, copies them into the shared ZepCommonConst and ZepCommonConfig,
 * and polls the connection from update. A poll either settles the result from the device's network
 * state or asks ConnectionManager, whose answer comes back through HandleConnectionResult.
 * IsInternetAvailability reads the outcome from connectionResult. Initialize has to run before
 * code that depends on the published switches, which hold their defaults until then.
 */
#include "toolkit/ZepCommon.h"

#include "toolkit/PersistentComponent.h"
#include "toolkit/ZepDebugLog.h"
#include "platform/Device.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Services.h"
#include "engine/scene/Prefab.h"

#include <algorithm>

namespace ZepToolKit {

Ref<ZepCommon> ZepCommon::Instance() {
  if (instance_) return instance_;
  // instance_ is set before the overlay is made, so a call to Instance while the overlay is being
  // built gets this object and does not make a second.
  instance_ = makePersistentComponent<ZepCommon>("ZepCommon");
  if (const Prefab overlay = Prefabs::find(ZepCommonCanvas::kTemplateName)) {
    instance_->ui_ = instantiate(overlay, instance_->object())->get<ZepCommonCanvas>();
  }
  return instance_;
}

Ref<ZepCommonCanvas> ZepCommon::UI() { return Instance()->ui_; }

void ZepCommon::Initialize() {
  if (initialized) return;
  LogDebugGameProces("Common", "Initialize Helper");
  initialized = true;
  ImportData();
  publishSettings();
  connectionResult = ConnectionResult::Working;
}

// A failed load leaves commonSettings at its defaults, and Initialize still publishes those.
void ZepCommon::ImportData() {
  try {
    commonSettings = CommonSettings::load();
  } catch (const AssetError& error) {
    Log::error("Not Found Common Setting. Go to ZepPlugins > Setting!");
    Log::error("{}", error.what());
  }
}

void ZepCommon::publishSettings() const {
  const CommonSettings& settings = commonSettings;
  const bool isProduct = settings.EnableProductBuild;
  // A product build forces the three Disable switches on: with EnableProductBuild true and
  // DisableAllDebugLog false in the settings, the published DisableAllDebugLog is still true.
  ZepCommonConst::get() = {.EnableProductBuild = isProduct,
                           .DisableAllDebugMode = isProduct || settings.DisableAllDebugMode,
                           .DisableAllDebugLog = isProduct || settings.DisableAllDebugLog,
                           .DisableInGameDebug = isProduct || settings.DisableInGameDebug,
                           .PolicyLink = settings.PolicyLink,
                           .TermOfService = settings.TermOfService,
                           .PackageNameIOS = settings.PackageNameIOS};

  ZepCommonConfig& config = ZepCommonConfig::get();
  config.EnableNetworkReachable = settings.EnableCheckNetworkReachability;
  config.EnableInternetConnection = settings.EnableCheckInternetConnection;
  config.IntervalCheckInternetConnection = settings.IntervalCheckConnection;
  // An empty list keeps the default address, because ZepRemoteConfig::checkConnection takes
  // front() of this vector without testing it.
  if (!settings.DomainsCheckInternet.empty()) {
    config.DomainsCheckInternet = settings.DomainsCheckInternet;
  }
}

bool ZepCommon::IsInternetAvailability() {
  return !instance_ || !ZepCommonConfig::get().EnableNetworkReachable ||
         instance_->connectionResult == ConnectionResult::Working;
}

void ZepCommon::update() {
  // The sum is tested before this frame is added: with frames of 0.4 it reaches 1.2 after three,
  // and the fourth polls and starts again from zero.
  if (_tickOne >= 1) {
    _tickOne = 0;
    HandleCheckInternet();
  }
  _tickOne += Time::delta();
}

void ZepCommon::HandleCheckInternet() {
  const ZepCommonConfig& config = ZepCommonConfig::get();
  if (!config.EnableNetworkReachable) return;

  if (!service<platform::Device>().isNetworkReachable()) {
    HandleConnectionResult(ConnectionResult::NetworkCardDisabled);
  } else if (!config.EnableInternetConnection) {
    // With no probe to confirm it, having a network is all that can be known.
    if (!IsInternetAvailability()) HandleConnectionResult(ConnectionResult::Working);
  } else if (isProbeDue()) {
    ConnectionManager::Instance()->CheckConnection(
        boundTo(this, [this](ConnectionResult result) { HandleConnectionResult(result); }));
    lastTimeCheckInternetConnection = Time::now();
  }
}

// While the connection works the configured interval applies, but never less than 5 seconds; after
// any other result the wait is 5, so a recovery is noticed sooner. A setting of 30 gives 30 and 5,
// a setting of 0 gives 5 in both cases.
bool ZepCommon::isProbeDue() const {
  float interval = ZepCommonConfig::MinIntervalCheckInternetConnection;
  if (connectionResult == ConnectionResult::Working) {
    interval = std::max<float>(interval, ZepCommonConfig::get().IntervalCheckInternetConnection);
  }
  return Time::now() - lastTimeCheckInternetConnection >= interval;
}

void ZepCommon::HandleConnectionResult(ConnectionResult result) {
  LogDebug(fmt::format("==> Handle Connection Result {}", enumName(result)));
  connectionResult = result;
}

void ZepCommon::LogDebug(std::string_view text) {
  if (!ZepCommonConst::get().DisableAllDebugLog) Log::info("[ZepCommon] {}", text);
}

void ZepCommon::LogDebugGameProces(std::string_view tag, std::string_view text) {
  if (!ZepCommonConst::get().DisableAllDebugLog) ZepDebugLog::LogDebugGameProces(tag, text);
}

}  // namespace ZepToolKit
