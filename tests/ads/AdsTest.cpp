/*
 * Gives every ads test its own engine, settings and local ad networks. The constructor copies the
 * assets it may rewrite into a temporary folder, launches on them and then lifts the caps. Tests
 * adjust settings, remote values or network modes next, and only then start the facade alone or
 * the whole game side. From `follow` on, what the facade reports gathers in `trail` and `reports`,
 * which tests compare after driving virtual time and tapping real buttons.
 */
#include "ads/AdsTest.h"

#include "support/Journals.h"
#include "scenes/ads/Ads.h"
#include "scenes/toolkit/AnalyticsAdapters.h"
#include "ads/overlay/ZepCommonPopupLoading.h"
#include "data/SaveGame.h"
#include "toolkit/ZepCommon.h"
#include "toolkit/ZepCommonCanvas.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Text.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace ZepToolKit {
namespace {

constexpr const char* kSettings = "settings/AdSettingsData.json";

// Pointers to members let `follow` subscribe to any type's reports in one loop, although each type
// has its own set of events.
std::vector<AdEvents::Member> reportEventsOf(SupportedAdTypes type) {
  using E = AdEvents;
  switch (type) {
    case SupportedAdTypes::Interstitial:
      return {&E::OnInterCallLoad, &E::OnInterRequest, &E::OnInterLoaded,     &E::OnInterLoadFailed,
              &E::OnInterCallShow, &E::OnInterOpen,    &E::OnInterShowFailed, &E::OnInterClicked,
              &E::OnInterClosed,   &E::OnInterPaid};
    case SupportedAdTypes::Rewarded:
      return {&E::OnRewardedCallLoad,   &E::OnRewardedRequest,  &E::OnRewardedLoaded,
              &E::OnRewardedLoadFailed, &E::OnRewardedCallShow, &E::OnRewardedOpen,
              &E::OnRewardedShowFailed, &E::OnRewardedClicked,  &E::OnRewardedClosed,
              &E::OnRewardedRecieve,    &E::OnRewardedPaid};
    case SupportedAdTypes::AppOpen:
      return {&E::OnAppOpenCallLoad,   &E::OnAppOpenRequest,  &E::OnAppOpenLoaded,
              &E::OnAppOpenLoadFailed, &E::OnAppOpenCallShow, &E::OnAppOpenOpen,
              &E::OnAppOpenShowFailed, &E::OnAppOpenClicked,  &E::OnAppOpenClosed,
              &E::OnAppOpenPaid};
    case SupportedAdTypes::Native:
      return {&E::OnNativeCallLoad,   &E::OnNativenRequest, &E::OnNativeLoaded,
              &E::OnNativeLoadFailed, &E::OnNativeCallShow, &E::OnNativeOpen,
              &E::OnNativeClicked};
    default:
      return {&E::OnBannerCallLoad,   &E::OnBannerRequest, &E::OnBannerLoaded,
              &E::OnBannerLoadFailed, &E::OnBannerClicked, &E::OnBannerOpen};
  }
}

}  // namespace

AdsTest::AdsTest() {
  // Copied before the launch, while `Assets::path` still leads to the shipped folders. Tests
  // rewrite the copies freely.
  for (const char* folder : {"settings", "services"}) {
    std::filesystem::copy(Assets::path(folder), assets.path() / folder);
  }
  std::filesystem::create_directory_symlink(Assets::path("atlas"), assets.path() / "atlas");
  launch();

  auto settings = nlohmann::json::parse(Assets::read(kSettings));
  for (auto& [name, value] : settings.items()) {
    // The match is case-sensitive: `IntervalBetweenAppOpen` becomes 0, while a key such as
    // `intervalBetweenCollapsibleBanner` keeps its value.
    if (name.starts_with("Interval")) value = 0;
  }
  assets.write(kSettings, settings.dump());
  setRemoteValues(R"({"use_collapsible_banner": false})");
}

/// The engine lets go of the folders before they are removed.
AdsTest::~AdsTest() { relaunch({}); }

void AdsTest::launch() {
  relaunch(
      {.assets = assets.path(), .prefsFile = data.path() / "prefs.sqlite", .date = launchDate});
  // Replaces the earlier services, so consent flags and network modes set by a test are gone after
  // a relaunch and must be set again. Whatever was stored in the data folder stays.
  services.emplace(platform::LocalServicesDef{.dataFolder = data.path()});
  scenes::defineAdTemplates();
  spawn<Camera>();
}

void AdsTest::startAds() {
  ads().Initialize();
  run(1);
}

void AdsTest::startGameSide() {
  build([](Node root) {
    root.add<game::SaveGame>();
    scenes::addAnalyticsAdapters(root);
    scenes::addAds(root);
  });
  run(2.5f);
}

void AdsTest::changeSettings(const std::string& json) const {
  auto settings = nlohmann::json::parse(Assets::read(kSettings));
  // A merge patch goes into nested objects key by key, but replaces an array whole and removes a
  // key whose value is null. Use `changeSetting` to reach into an array.
  settings.merge_patch(nlohmann::json::parse(json));
  assets.write(kSettings, settings.dump());
}

void AdsTest::changeSetting(const std::string& pointer, const std::string& json) const {
  auto settings = nlohmann::json::parse(Assets::read(kSettings));
  settings[nlohmann::json::json_pointer(pointer)] = nlohmann::json::parse(json);
  assets.write(kSettings, settings.dump());
}

void AdsTest::useOnly(SupportedAdvertisers network) const {
  // Works for exactly two networks: index 0 switches off entry 1, and index 1 switches off entry
  // 0.
  changeSetting(fmt::format("/advertiserSettings/{}/useSDK", 1 - enumIndex(network)), "false");
  // Otherwise the consent popup could stop the start until somebody answers it, as in
  // `ConsentPopupTest`.
  changeSetting("/advertiserSettings/1/useGDPR", "false");
}

void AdsTest::setRemoteValues(const std::string& json) const {
  // Replaces the whole file, so values from an earlier call, the constructor's included, are
  // dropped.
  assets.write("services/remote-config.json", json);
}

void AdsTest::setOnline(bool online) {
  services->device.isOnline = online;
  ZepCommon::Instance()->Initialize();
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_TRUE(runUntil([online] { return ZepCommon::IsInternetAvailability() == online; }, 60));
}

void AdsTest::follow(SupportedAdTypes type) {
  for (const AdEvents::Member event : reportEventsOf(type)) {
    (ads().*event).add([this](const AdEventData& report) {
      trail.push_back(report.AdAction);
      reports.push_back(report);
    });
  }
  const auto note = [this, type](const char* word) {
    // Show and hide are shared by all ad types, so each listener drops the types that are not
    // followed.
    return [this, type, word](SupportedAdTypes which) {
      if (which == type) trail.push_back(word);
    };
  };
  ads().OnAdShow.add(note("show"));
  ads().OnAdHide.add(note("hide"));
  ads().OnPaid.add([paid = note("paid")](auto&, const std::string& adType, auto&) {
    // This event names the type as text. An unknown name throws here instead of being skipped.
    paid(enumFromName<SupportedAdTypes>(adType).value());
  });
}

std::string AdsTest::takeTrail() {
  // The exchange empties `trail` but not `reports`. The joined temporary lives until the
  // formatting is done.
  return fmt::format("{}", fmt::join(std::exchange(trail, {}), " "));
}

void AdsTest::tapButton(const std::string& name) {
  for (const Button::Reachable& found : Button::reachable()) {
    // Only buttons that can be reached count, so a tap also proves that nothing lies over the
    // button.
    if (found.button->name == name) return tap(found.screenPosition);
  }
  ADD_FAILURE() << "no button " << name << " can be reached";
}

void AdsTest::closeAdAfter(float seconds) {
  // Any full-screen ad will do, but it has to appear within two seconds.
  ASSERT_TRUE(runUntil([this] { return !networks().fullScreenAd().empty(); }, 2));
  run(seconds);
  tapButton("closeAd");
}

bool AdsTest::shows(std::string_view text) {
  return std::ranges::any_of(Text::visible(), [&](Ref<Text> each) { return each->text() == text; });
}

bool AdsTest::isLoadingPopupUp() { return ZepCommon::UI()->PopupLoading->object().isActive(); }

std::vector<std::string> AdsTest::analytics(std::string_view text) const {
  return support::readJournal(data.path() / "analytics.jsonl", text);
}

platform::LocalAdNetwork& AdsTest::local(SupportedAdvertisers network) {
  if (network == SupportedAdvertisers::Admob) return networks().admob;
  return networks().max;
}

}  // namespace ZepToolKit
