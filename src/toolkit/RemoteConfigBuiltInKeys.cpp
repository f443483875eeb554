/*
 * Ties the fixed remote keys to the fields they fill, through one table that serves two passes.
 * One pass writes a fallback text for each field into the defaults; the other fetches the text of
 * each key from the remote config service and converts it into the field. The type of the field
 * picks the conversion through std::visit, so a new key needs a row, and a new type also needs a
 * place in the variant and a read overload.
 */
#include "toolkit/EventParameter.h"
#include "toolkit/RemoteValue.h"
#include "toolkit/ZepCommonConfig.h"
#include "toolkit/ZepRemoteConfig.h"
#include "toolkit/ZepRemoteConfigKey.h"
#include "engine/core/Services.h"

#include <variant>

namespace ZepToolKit {

namespace {

/// What a key is worth when the server does not set it.
enum class Default { Zero, Current };

// The pointer owns nothing and refers to a live field, so a row must not outlive the object it
// points into. A row that gives only a key and a field falls back to zero and is logged.
struct BuiltInKey {
  ZepRemoteConfigKey key;
  std::variant<float*, int*, bool*, std::string*, std::optional<AdKey>*> field;
  Default fallback = Default::Zero;
  bool isLogged = true;
};

/// In the order of reading, which matters: a value that does not convert ends the pass.
std::vector<BuiltInKey> builtInKeys(ZepRemoteConfig& store) {
  using enum ZepRemoteConfigKeyEnum::ZepRemoteConfigKey;
  // The connection settings live in this shared object, not in the store, so both passes reach
  // beyond the ZepRemoteConfig they are called on.
  ZepCommonConfig& common = ZepCommonConfig::get();
  return {
      {admob_key, &store.AdmobKey},
      {applovin_key, &store.ApplovinKey},
      {ads_order, &store.AdOrderJson},
      {rate_order, &store.RateOrderJson},
      {notification_permissions_android, &store.NotificationPermissionsAndroid, Default::Current},
      {interval_appopen_from_start, &store.IntervalAppOpenFromStart},
      {interval_between_appopen, &store.IntervalBetweenAppOpen},
      {interval_between_appopen_interstitial, &store.IntervalBetweenAppOpenInterstitial},
      {interval_between_appopen_rewarded, &store.IntervalBetweenAppOpenRewarded},
      {interval_interstitial_from_start, &store.IntervalInterstitialFromStart},
      {interval_between_interstitial, &store.IntervalBetweenInterstitial},
      {interval_between_interstitial_appopen, &store.IntervalBetweenInterstitialAppOpen},
      {interval_between_interstitial_rewarded, &store.IntervalBetweenInterstitialRewarded},
      {max_retry_load_ad, &store.MaxRetryLoadAd},
      {wait_addition_retry_load_ad, &store.WaitAdditionRetryLoadAd},
      {enable_show_loading_ads, &store.EnableShowLoadingAds},
      {time_show_loading_ads, &store.TimeShowLoadingAds},
      {banner_type, &store.BannerType, Default::Current},
      {banner_position, &store.BannerPosition, Default::Current},
      {use_collapsible_banner, &store.UseCollapsibleBanner},
      {interval_collapsible_banner_from_start, &store.IntervalCollapsibleBannerFromStart},
      {hide_banner_when_show_appopen, &store.HideBannerWhenShowAppOpen},
      {hide_banner_when_show_interstitial, &store.HideBannerWhenShowInterstitial},
      {hide_banner_when_show_rewarded, &store.HideBannerWhenShowRewarded},
      {interval_beetween_collasible_banner, &store.IntervalBetweenCollapsibleBanner},
      {mrec_position, &store.MrecPosition, Default::Current},
      {.key = enable_network_reachable,
       .field = &common.EnableNetworkReachable,
       .fallback = Default::Current,
       .isLogged = false},
      {.key = enable_internet_connection,
       .field = &common.EnableInternetConnection,
       .fallback = Default::Current,
       .isLogged = false},
      {.key = interval_check_internet_connection,
       .field = &common.IntervalCheckInternetConnection,
       .fallback = Default::Current,
       .isLogged = false},
  };
}

void read(std::string_view, const std::string& text, std::string& field) { field = text; }

void read(std::string_view key, const std::string& text, int& field) {
  field = toNumber<int>(key, text);
}

// The field is a float, but its text has to be a whole number: "30" gives 30.0, while "2.5" stops
// at the point and throws.
void read(std::string_view key, const std::string& text, float& wholeSeconds) {
  wholeSeconds = static_cast<float>(toNumber<std::int64_t>(key, text));
}

// Case is ignored but blanks are not trimmed, so "Yes" is true and " yes" throws. Empty text
// counts as false.
void read(std::string_view key, const std::string& text, bool& field) {
  static constexpr std::string_view kYes[] = {"1", "true", "t", "yes", "y", "on"};
  static constexpr std::string_view kNo[] = {"0", "false", "f", "no", "n", "off", ""};
  const std::string word = lowerCase(text);
  const bool isYes = std::ranges::count(kYes, word) > 0;
  if (!isYes && std::ranges::count(kNo, word) == 0) failToConvert(key, text, "true or false");
  field = isYes;
}

// Empty text keeps the ids already held. That is also the default text of these keys, because
// addBuiltInDefaults passes no raw text to textOf. Parsing goes into a local first, so a bad
// record leaves the field as it was.
void read(std::string_view key, const std::string& text, std::optional<AdKey>& field) {
  if (text.empty()) return;
  std::optional<AdKey> ids = AdKey::parse(text);
  if (!ids) failToConvert(key, text, "a record of ad unit ids");
  field = std::move(ids);
}

/// A record of ad unit ids is not written back as text: `rawText` stands for it.
template <class T>
std::string textOf(const T& value, const std::string& rawText = {}) {
  if constexpr (std::is_same_v<T, std::optional<AdKey>>) {
    return rawText;
  } else {
    return toText(value);
  }
}

}  // namespace

void ZepRemoteConfig::addBuiltInDefaults(platform::RemoteConfig::Values& defaults) {
  for (const BuiltInKey& entry : builtInKeys(*this)) {
    // Default::Current takes what the field holds at this moment. After copyBuiltInValues that
    // would be the remote value and no longer the one set in the app.
    const auto defaultText = [&]<class T>(const T* field) {
      return textOf(entry.fallback == Default::Current ? *field : T{});
    };
    defaults[nameOf(entry.key)] = std::visit(defaultText, entry.field);
  }
}

void ZepRemoteConfig::copyBuiltInValues() {
  LogDebug("== Init Mobile Ads Remote Config ==");
  // The try block surrounds the whole loop, so a conversion that fails in the fifth row leaves
  // four rows copied, and the fifth and all later fields as they were.
  try {
    for (const BuiltInKey& entry : builtInKeys(*this)) {
      const std::string key = nameOf(entry.key);
      const std::string text = service<platform::RemoteConfig>().value(key);
      const auto copy = [&](auto* field) {
        read(key, text, *field);
        // Values are copied even without a successful fetch; only the log line depends on it.
        if (IsFetchSuccess && entry.isLogged) LogKeyValue(key, textOf(*field, text));
      };
      std::visit(copy, entry.field);
    }
  } catch (const RemoteConfigError& error) {
    Log::error("{}", error.what());
  }
}

}  // namespace ZepToolKit
