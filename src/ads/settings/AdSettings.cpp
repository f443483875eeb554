/*
 * Builds the ad settings from a JSON object and finds rows by network. The row readers start from
 * a struct holding its defaults, overwrite the fields whose members are present, and finish by
 * refusing unknown members. `read` puts them together: the two lists of rows first, then the flat
 * settings and the tuning, and last a check of one list against the other. The two lookups are
 * linear searches in which the first matching row wins.
 */
#include "ads/settings/AdSettings.h"

#include "engine/assets/JsonReader.h"

#include <algorithm>

namespace ZepToolKit {
namespace {

using engine::JsonReader;

/// Leaves the field at its default when the member is missing.
template <class T>
void take(const JsonReader& json, std::string_view name, T& field) {
  // The field's present value doubles as the fallback, so its default must be set before the call.
  field = json.get(name, field);
}

// Being a non-template, this overload is preferred for ids. The JSON holds a plain string and the
// member's name becomes the display name: "idBanner": "abc" gives id "abc", displayName "idBanner"
// and notRequired false. A missing member leaves all three parts alone, so notRequired stays true.
void take(const JsonReader& json, std::string_view name, AdvertiserId& field) {
  if (!json.has(name)) return;
  field = {.id = json.require<std::string>(name),
           .displayName = std::string(name),
           .notRequired = false};
}

MediationSettings readMediation(const JsonReader& json) {
  // The network has to be known first, as the constructor needs it to fill in the name. A row that
  // gives only "rewardedOrder": 2 keeps the other five orders at 0, which takes the network out of
  // those queues.
  MediationSettings row(json.require<SupportedAdvertisers>("advertiser"));
  take(json, "bannerOrder", row.bannerSettings.order);
  take(json, "interstitialOrder", row.interstitialSettings.order);
  take(json, "rewardedOrder", row.rewardedSettings.order);
  take(json, "appOpenOrder", row.appOpenSettings.order);
  take(json, "nativeOrder", row.nativeSettings.order);
  take(json, "mrecOrder", row.mrecSettings.order);
  // No list of names is passed, so the known members are those asked for above. A new field must
  // be read before this call, or a file that sets it is refused.
  json.rejectUnknownMembers();
  return row;
}

PlatformSettings readPlatform(const JsonReader& json) {
  PlatformSettings row{.platform = json.require<SupportedPlatforms>("platform")};
  // Derives the `has` flag from the id, so a missing member and an empty string both give false.
  // The flags have no JSON members of their own.
  const auto takeUnit = [&json](std::string_view name, AdvertiserId& unit, bool& has) {
    take(json, name, unit);
    has = !unit.id.empty();
  };
  take(json, "enabled", row.enabled);
  take(json, "appId", row.appId);
  takeUnit("idBanner", row.idBanner, row.hasBanner);
  takeUnit("idInterstitial", row.idInterstitial, row.hasInterstitial);
  takeUnit("idRewarded", row.idRewarded, row.hasRewarded);
  takeUnit("idAppOpen", row.idAppOpen, row.hasAppOpen);
  takeUnit("idNative", row.idNative, row.hasNative);
  takeUnit("idMrec", row.idMrec, row.hasMrec);
  take(json, "directedForChildren", row.directedForChildren);
  json.rejectUnknownMembers();
  return row;
}

AdvertiserSettings readAdvertiser(const JsonReader& json) {
  AdvertiserSettings row{.advertiser = json.require<SupportedAdvertisers>("advertiser")};
  take(json, "useSDK", row.useSDK);
  take(json, "useGDPR", row.useGDPR);
  take(json, "preprocessorDirective", row.preprocessorDirective);
  take(json, "sdkLink", row.sdkLink);
  row.platformSettings = json.list("platformSettings", readPlatform);
  json.rejectUnknownMembers();
  return row;
}

void readAmazon(const JsonReader& json, AdAmazon& amazon) {
  // The whole "adAmazon" object may be left out, and the defaults in AdAmazon then stand. When
  // present it is a nested object, so it needs its own check for unknown members.
  if (!json.exists()) return;
  take(json, "use_inter_static", amazon.use_inter_static);
  take(json, "sdk_key", amazon.sdk_key);
  take(json, "banner_tablet_id", amazon.banner_tablet_id);
  take(json, "banner_mobile_id", amazon.banner_mobile_id);
  take(json, "inter_static_id", amazon.inter_static_id);
  take(json, "inter_video_id", amazon.inter_video_id);
  take(json, "rewarded_id", amazon.rewarded_id);
  json.rejectUnknownMembers();
}

// These keys begin with a capital letter, unlike the fields they fill. A misspelt key does not
// pass for a missing one: it is left over and refused at the end of `read`.
void readCaps(const JsonReader& json, AdTuning& tuning) {
  take(json, "IntervalAppOpenFromStart", tuning.intervalAppOpenFromStart);
  take(json, "IntervalBetweenAppOpen", tuning.intervalBetweenAppOpen);
  take(json, "IntervalBetweenAppOpenInterstitial", tuning.intervalBetweenAppOpenInterstitial);
  take(json, "IntervalBetweenAppOpenRewarded", tuning.intervalBetweenAppOpenRewarded);
  take(json, "IntervalInterstitialFromStart", tuning.intervalInterstitialFromStart);
  take(json, "IntervalBetweenInterstitial", tuning.intervalBetweenInterstitial);
  take(json, "IntervalBetweenInterstitialRewarded", tuning.intervalBetweenInterstitialRewarded);
  take(json, "IntervalBetweenInterstitialAppOpen", tuning.intervalBetweenInterstitialAppOpen);
}

void readLoading(const JsonReader& json, AdTuning& tuning) {
  take(json, "MaxRetryLoadAd", tuning.maxRetryLoadAd);
  take(json, "WaitAdditionRetryLoadAd", tuning.waitAdditionRetryLoadAd);
  take(json, "loadAdsType", tuning.loadAdsType);
  take(json, "appOpenLoadManual", tuning.appOpenLoadManual);
  take(json, "rewardLoadManual", tuning.rewardLoadManual);
  take(json, "interLoadManual", tuning.interLoadManual);
  take(json, "mrecLoadManual", tuning.mrecLoadManual);
  take(json, "nativeLoadManual", tuning.nativeLoadManual);
}

// Three keys differ from their fields: "bannerType", "bannerPosition" and "mrecPosition" fill
// adsBannerType, adsBannerPosition and adsMrecPosition.
void readShowing(const JsonReader& json, AdTuning& tuning) {
  take(json, "enableLoadingShow", tuning.enableLoadingShow);
  take(json, "timeLoadingShow", tuning.timeLoadingShow);
  take(json, "disableAutoShowAppOpenWhenAppPause", tuning.disableAutoShowAppOpenWhenAppPause);
  take(json, "hideBannerWhenShowAppOpen", tuning.hideBannerWhenShowAppOpen);
  take(json, "hideBannerWhenShowInterstitial", tuning.hideBannerWhenShowInterstitial);
  take(json, "hideBannerWhenShowRewarded", tuning.hideBannerWhenShowRewarded);
  take(json, "bannerType", tuning.adsBannerType);
  take(json, "bannerPosition", tuning.adsBannerPosition);
  take(json, "useAdmobCollapsibleBanner", tuning.useAdmobCollapsibleBanner);
  take(json, "intervalCollapsibleBannerFromStart", tuning.intervalCollapsibleBannerFromStart);
  take(json, "intervalBetweenCollapsibleBanner", tuning.intervalBetweenCollapsibleBanner);
  take(json, "mrecPosition", tuning.adsMrecPosition);
}

// Reads from the same top-level object as AdSettings::read, not from a nested one. That is why
// neither this function nor its three helpers refuse unknown members: the others' members would
// still be unread.
AdTuning readTuning(const JsonReader& json) {
  AdTuning tuning;
  readCaps(json, tuning);
  readLoading(json, tuning);
  readShowing(json, tuning);
  take(json, "enableTestAllDevices", tuning.enableTestAllDevices);
  take(json, "enableAppLovinMediationsDebug", tuning.enableAppLovinMediationsDebug);
  readAmazon(json.member("adAmazon"), tuning.adAmazon);
  return tuning;
}

}  // namespace

AdSettings AdSettings::read(const JsonReader& json) {
  AdSettings settings;
  settings.mediationSettings = json.list("mediationSettings", readMediation);
  settings.advertiserSettings = json.list("advertiserSettings", readAdvertiser);
  take(json, "consentCanvas", settings.consentCanvas);
  take(json, "consentPopup", settings.consentPopup);
  take(json, "nativePopupText", settings.nativePopupText);
  take(json, "externalFileUrl", settings.externalFileUrl);
  take(json, "debugMode", settings.debugMode);
  take(json, "debugLog", settings.debugLog);
  take(json, "enableATT", settings.enableATT);
  take(json, "useAdmobNativeAd", settings.useAdmobNativeAd);
  take(json, "useMrecAd", settings.useMrecAd);
  take(json, "useAmazonAd", settings.useAmazonAd);
  settings.tuning = readTuning(json);
  // Has to follow readTuning, whose members lie in this same object.
  json.rejectUnknownMembers();

  // Every network in use needs a place in the queues. With useSDK true and no mediation row,
  // reading fails with an error on "mediationSettings"; a network not in use may lack a row. A row
  // whose orders are all 0 passes.
  for (const AdvertiserSettings& row : settings.advertiserSettings) {
    if (row.useSDK && !settings.GetAdvertiserSettings(row.advertiser)) {
      json.member("mediationSettings")
          .fail("no row for " + std::string(engine::enumName(row.advertiser)));
    }
  }
  return settings;
}

// The pointer leads into the vector, so changes made through it alter these settings, and adding
// or removing rows can invalidate it.
MediationSettings* AdSettings::GetAdvertiserSettings(SupportedAdvertisers advertiser) {
  const auto row = std::ranges::find(mediationSettings, advertiser, &MediationSettings::advertiser);
  return row == mediationSettings.end() ? nullptr : &*row;
}

// An unknown network and one without platform rows both give an empty span. The span views the
// row's own vector, so it must not outlive these settings.
std::span<const PlatformSettings> AdSettings::GetPlaftormSettings(
    SupportedAdvertisers advertiser) const {
  const auto row =
      std::ranges::find(advertiserSettings, advertiser, &AdvertiserSettings::advertiser);
  if (row == advertiserSettings.end()) return {};
  return row->platformSettings;
}

}  // namespace ZepToolKit
