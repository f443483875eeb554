#pragma once

#include "ads/AdKey.h"
#include "data/Prelude.h"
#include "toolkit/FirebaseSettings.h"
#include "platform/RemoteConfig.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ZepToolKit {

/// A remote value is not of the type asked for, or was asked for too early.
class RemoteConfigError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Fetches the remote configuration once in a run, and holds it: the toolkit's keys as fields, the
/// game's own by name.
class ZepRemoteConfig final : public Component {
 public:
  /// Empty until `ZepFirebase::Initialize` has run.
  static Ref<ZepRemoteConfig> Instance();

  // The fetch (ZepRemoteConfig.cpp)

  /// Merges the custom keys set from code with those of the settings; the first of a name wins.
  void Initialize();
  /// Defaults, connectivity check, fetch, activation. Every way through ends in `SetFetchDone`.
  void InitializeRemote();
  /// Only the first call signals.
  void SetFetchDone();
  /// Takes up values that the server pushes during a run. `error` is empty on success.
  void ConfigUpdated(const std::vector<std::string>& keys, std::string_view error);

  void LogDebug(std::string_view text) const;
  void LogDebugGameProces(std::string_view tag, std::string_view text) const;
  void LogKeyValue(std::string_view key, std::string_view value) const;

  bool EnableDebug = false;
  bool EnableRemoteConfig = false;
  bool IsFirebaseInitialized = false;
  bool IsFetchDone = false;
  /// May turn true after `IsFetchDone`, when activation is slow.
  bool IsFetchSuccess = false;

  // The game's own keys (RemoteConfigCustomKeys.cpp). An unknown key gives 0, "" or false. A value
  // that does not convert, or any read before `Initialize`, throws `RemoteConfigError`.

  /// Takes effect only before `Initialize`. False for an empty or repeated key.
  bool SetRuntimeCustomConfig(std::string key, std::string value);
  int GetIntCustomConfig(std::string_view key) const;
  std::int64_t GetLongCustomConfig(std::string_view key) const;
  double GetDoubleCustomConfig(std::string_view key) const;
  float GetFloatCustomConfig(std::string_view key) const;
  std::string GetStringCustomConfig(std::string_view key) const;
  bool GetBoolCustomConfig(std::string_view key) const;

  // The toolkit's keys (RemoteConfigBuiltInKeys.cpp). Times are in whole seconds.

  bool NotificationPermissionsAndroid = false;
  bool EnableShowLoadingAds = false;
  float TimeShowLoadingAds = 0;
  float IntervalAppOpenFromStart = 0;
  float IntervalBetweenAppOpen = 0;
  float IntervalBetweenAppOpenInterstitial = 0;
  float IntervalBetweenAppOpenRewarded = 0;
  float IntervalInterstitialFromStart = 0;
  float IntervalBetweenInterstitial = 0;
  float IntervalBetweenInterstitialRewarded = 0;
  float IntervalBetweenInterstitialAppOpen = 0;
  int MaxRetryLoadAd = 0;
  float WaitAdditionRetryLoadAd = 0;
  std::string BannerType = "Adaptive";
  std::string BannerPosition = "Bottom";
  bool UseCollapsibleBanner = true;
  float IntervalCollapsibleBannerFromStart = 60;
  bool HideBannerWhenShowAppOpen = true;
  bool HideBannerWhenShowInterstitial = true;
  bool HideBannerWhenShowRewarded = true;
  float IntervalBetweenCollapsibleBanner = 0;
  std::string MrecPosition = "BottomCenter";
  std::optional<AdKey> AdmobKey;
  std::optional<AdKey> ApplovinKey;
  std::string AdOrderJson;
  std::string RateOrderJson;

 private:
  void checkConnection();
  void fetch();
  void fetchEnded(platform::RemoteConfig::TaskResult result);
  void fetchFailed(const platform::RemoteConfig::Info& info);
  void activated(const platform::RemoteConfig::Info& info);
  Sequence fallBackIfSlow();
  void copyValuesAndFinish();

  void mergeCustomKeys(const std::vector<CustomRemoteConfig>& entries, std::string_view origin);
  const std::string* findCustomValue(std::string_view key) const;
  void copyCustomValues();

  void addBuiltInDefaults(platform::RemoteConfig::Values& defaults);
  void copyBuiltInValues();

  std::vector<CustomRemoteConfig> runtimeCustomRemoteConfigs;
  std::optional<std::vector<CustomRemoteConfig>> customRemoteConfigs;
  /// Kept apart from `IsFetchDone`, which others may write, so that the signal goes once.
  bool isSetFetchDone = false;
};

}  // namespace ZepToolKit
