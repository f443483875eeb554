/*
 * Fetches the remote values at start-up and falls back when the server cannot be reached in time.
 * InitializeRemote sets the defaults, checkConnection probes the network, fetch asks the server,
 * and activated copies the values into this component; each step starts from the callback of the
 * one before. SetFetchDone closes the sequence, and its latch lets OnRemoteFetchDoneEvent be
 * raised only once, however many paths arrive there. ConfigUpdated takes in later changes with the
 * same copying.
 */
#include "toolkit/ZepRemoteConfig.h"

#include "toolkit/ZepCommonConfig.h"
#include "toolkit/ZepDebugLog.h"
#include "toolkit/ZepFirebase.h"
#include "engine/core/Services.h"
#include "engine/http/Http.h"

#include <fmt/format.h>

namespace ZepToolKit {

namespace {

using namespace std::chrono_literals;
using Server = platform::RemoteConfig;

constexpr std::string_view kStage = "Remote Config";
// With the fetch limit of 2 seconds, these bound a slow start to about 5 + 2 + 1 = 8 seconds from
// the probe on.
constexpr float kConnectionTimeout = 5;  ///< Real seconds.
constexpr float kActivationGrace = 1;    ///< Real seconds.

std::string dateText(std::chrono::sys_seconds moment) {
  const DateTime date = DateTime::fromUnixTime(moment.time_since_epoch().count());
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day,
                     date.hour, date.minute, date.second);
}

std::string_view resultText(Server::TaskResult result) {
  if (result == Server::TaskResult::Cancelled) return "Fetch canceled.";
  if (result == Server::TaskResult::Failed) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

}  // namespace

Ref<ZepRemoteConfig> ZepRemoteConfig::Instance() { return ZepFirebase::RemoteConfig(); }

// Builds customRemoteConfigs afresh, so a second call does not add to the first. It must run
// before InitializeRemote even if there are no custom keys, because value() throws on an empty
// optional.
void ZepRemoteConfig::Initialize() {
  const FirebaseSettings& settings = ZepFirebase::Instance()->firebaseSettings;
  customRemoteConfigs.emplace();
  mergeCustomKeys(runtimeCustomRemoteConfigs, "Runtime");
  mergeCustomKeys(settings.CustomRemoteConfigs, "Editor");
  NotificationPermissionsAndroid = settings.notificationPermissionsAndroid;
}

void ZepRemoteConfig::InitializeRemote() {
  LogDebugGameProces(kStage, "Initialize");
  Server::Values defaults;
  for (const auto& [key, value] : customRemoteConfigs.value()) {
    defaults[key] = value;
    LogDebug(fmt::format("Custom Remote Config {} {}", key, value));
  }
  // Last, so that a custom key of the same name cannot give a built-in one a value it cannot read.
  addBuiltInDefaults(defaults);
  ZepDebugLog::LogDebugGameProces(kStage, "Import default data");
  ZepDebugLog::LogDebugGameProces(kStage, "Set Real Time remote");
  // The probe starts from the callback, so the defaults are in place before a later step copies
  // values.
  service<Server>().setDefaults(std::move(defaults), boundTo(this, [this] { checkConnection(); }));
}

void ZepRemoteConfig::checkConnection() {
  LogDebug("RemoteConfig configured and ready!");
  const std::string& url = ZepCommonConfig::get().DomainsCheckInternet.front();
  Http::send({.url = url, .timeout = kConnectionTimeout}, this,
             [this](const HttpResponse& response) {
               if (response.ok()) return fetch();
               LogDebug("RemoteConfig error with no internet!");
               copyValuesAndFinish();
             });
}

void ZepRemoteConfig::fetch() {
  LogDebug("Fetching data...");
  Server& server = service<Server>();
  // A zero minimum interval makes each start ask the server instead of reusing a recent fetch.
  server.setSettings({.fetchTimeout = 2000ms, .minimumFetchInterval = 0ms});
  server.fetch(boundTo(this, [this](Server::TaskResult result) { fetchEnded(result); }));
}

// The result is only logged; lastFetchStatus decides between activating and failing. The fallback
// is started before the activation, so a slow one cannot hold up the start.
void ZepRemoteConfig::fetchEnded(Server::TaskResult result) {
  LogDebug(resultText(result));
  start(fallBackIfSlow());
  const Server::Info info = service<Server>().info();
  if (info.lastFetchStatus == Server::FetchStatus::Success) {
    service<Server>().activate(boundTo(this, [this, info] { activated(info); }));
  } else {
    fetchFailed(info);
  }
}

void ZepRemoteConfig::fetchFailed(const Server::Info& info) {
  if (info.lastFetchStatus == Server::FetchStatus::Pending) {
    LogDebug("Latest Fetch call still pending.");
  } else if (info.failureReason == Server::FailureReason::Throttled) {
    LogDebug("Fetch throttled until " + dateText(info.throttledUntil));
  } else if (info.failureReason == Server::FailureReason::Error) {
    LogDebug("Fetch failed for unknown reason");
  }
  // Reached whatever the reason, even if no branch above matched, so those waiting for the fetch
  // are released.
  SetFetchDone();
}

void ZepRemoteConfig::activated(const Server::Info& info) {
  IsFetchSuccess = true;
  copyValuesAndFinish();
  LogDebug(
      fmt::format("Remote data loaded and ready (last fetch time {0}).", dateText(info.fetchTime)));
}

// If the activation answers after this, activated still copies the new values, but SetFetchDone
// returns at its latch and the event is not raised again.
Sequence ZepRemoteConfig::fallBackIfSlow() {
  co_await realSeconds(kActivationGrace);
  if (!IsFetchDone) copyValuesAndFinish();
}

// The copies come first, so a listener of OnRemoteFetchDoneEvent already reads the new values.
void ZepRemoteConfig::copyValuesAndFinish() {
  copyBuiltInValues();
  copyCustomValues();
  SetFetchDone();
}

void ZepRemoteConfig::SetFetchDone() {
  if (isSetFetchDone) return;
  isSetFetchDone = true;
  LogDebugGameProces(kStage, "Fetch Done");
  IsFetchDone = true;
  // A copy of the handler is called, so the handler may replace or clear the event while it runs.
  if (const Action onDone = ZepFirebase::Instance()->OnRemoteFetchDoneEvent) onDone();
}

void ZepRemoteConfig::ConfigUpdated(const std::vector<std::string>& keys, std::string_view error) {
  if (!error.empty()) return LogDebug(fmt::format("Error occurred while listening: {0}", error));
  LogDebug(fmt::format("Updated keys: {}", fmt::join(keys, ", ")));
  const auto takeUpValues = [this] {
    // Until the start-up fetch is done, an update is activated but not copied here. Afterwards the
    // values change in place, without OnRemoteFetchDoneEvent being raised.
    if (!IsFetchDone) return;
    copyBuiltInValues();
    copyCustomValues();
    LogDebugGameProces(kStage, "Get Data Real Time");
  };
  service<Server>().activate(boundTo(this, takeUpValues));
}

void ZepRemoteConfig::LogDebug(std::string_view text) const {
  if (EnableDebug) ZepDebugLog::LogDebug(text);
}

void ZepRemoteConfig::LogDebugGameProces(std::string_view tag, std::string_view text) const {
  if (EnableDebug) ZepDebugLog::LogDebugGameProces(tag, text);
}

void ZepRemoteConfig::LogKeyValue(std::string_view key, std::string_view value) const {
  if (EnableDebug) ZepDebugLog::LogDebug(key, value);
}

}  // namespace ZepToolKit
