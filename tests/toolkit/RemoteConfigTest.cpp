/*
 * Follows remote values from the local server file or a loopback URL into ZepRemoteConfig, through
 * fetch, activation and copying into typed fields, and checks what remains when a stage fails.
 * Tests prepare settings, server values or faults first, then call startUp(), because the fetch
 * runs as part of it. Built-in keys land in fields of the store or of ZepCommonConfig; other keys
 * are read through the Get...CustomConfig calls, which convert the text on request.
 */
#include "support/LoopbackServer.h"
#include "data/ServiceKeys.h"
#include "toolkit/ToolkitTest.h"
#include "toolkit/ZepCommonConfig.h"
#include "toolkit/ZepRemoteConfig.h"

#include <algorithm>

namespace ZepToolKit {
namespace {

using Fault = platform::LocalRemoteConfig::Fault;
using platform::DependencyStatus;
using platform::LocalServices;

class RemoteConfigTest : public ToolkitTest {
 protected:
  static ZepRemoteConfig& store() { return *ZepRemoteConfig::Instance(); }
};

TEST_F(RemoteConfigTest, EveryPathSignalsDoneExactlyOnce) {
  // Copying the values turns the collapsible banner off, which is its default.
  enum Outcome { Fetched, DefaultsCopied, NothingCopied };
  const std::string values = R"({"interval_between_interstitial": 45})";
  support::LoopbackServer server;
  // serve() runs at once, while the table is being built, and the returned lambda keeps just the
  // URL. The URL is applied later, once launch() has made the services of that pass.
  const auto served = [&](const char* path, int status, const std::string& body) {
    return [url = server.serve(path, {status, body})](LocalServices& s) {
      s.remoteConfig.source = url;
    };
  };
  const auto faulty = [](Fault fault) {
    return [fault](LocalServices& s) { s.remoteConfig.fault = fault; };
  };
  const auto checked = [](DependencyStatus status) {
    return [status](LocalServices& s) { s.dependencyCheck.status = status; };
  };
  // Each row names a way to disturb the start-up, the outcome it must lead to, and a piece of text
  // that must be logged exactly once. The "switched off" row edits a settings file, which launch()
  // does not restore, so a row placed after it would also run with Firebase disabled.
  const struct {
    const char* name;
    std::function<void(LocalServices&)> arrange;
    Outcome outcome;
    const char* line;
  } paths[] = {
      {"file", faulty(Fault::None), Fetched, "Remote data loaded and ready"},
      {"url", served("/good", 200, values), Fetched, "Fetch completed successfully!"},
      {"slow check", [](auto& s) { s.dependencyCheck.delay = 4; }, Fetched, "initialized success!"},
      {"slow activation", [](auto& s) { s.remoteConfig.activationDelay = 3; }, Fetched,
       "loaded and ready"},
      {"stuck activation", [](auto& s) { s.remoteConfig.activationDelay = 99; }, DefaultsCopied,
       "Fetch completed"},
      {"offline", [](auto& s) { s.device.isOnline = false; }, DefaultsCopied, "with no internet!"},
      {"failure", faulty(Fault::Fail), NothingCopied, "Fetch failed for unknown reason"},
      {"time-out", faulty(Fault::Stall), NothingCopied, "Fetch encountered an error."},
      {"throttle", faulty(Fault::Throttle), NothingCopied, "throttled until 2026-01-31 12:10:00"},
      {"cancel", faulty(Fault::Cancel), NothingCopied, "Latest Fetch call still pending."},
      {"no file", [](auto& s) { s.remoteConfig.source = "none.json"; }, NothingCopied, "none.json"},
      {"error page", served("/bad", 500, values), NothingCopied, "status 500"},
      {"busy server", served("/busy", 429, ""), NothingCopied, "Fetch throttled until"},
      {"not an object", served("/list", 200, "[]"), NothingCopied, "expected a JSON object"},
      {"unavailable", checked(DependencyStatus::Unavailable), NothingCopied,
       "dependencies: Unavailable"},
      {"broken check", checked(DependencyStatus::CheckFailed), NothingCopied,
       "dependencies: CheckFailed"},
      {"switched off", [this](auto&) { changeFirebaseSettings(R"({"enableFirebase": false})"); },
       NothingCopied, "Firebase Initialized: False"}};

  turnDebugLinesOn();
  setRemoteValues(values);
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    // Activated values are kept on disk across launches. Without this removal, the 45 activated in
    // one pass would still be there in a later pass that expects 0.
    std::filesystem::remove(data.path() / "remote-config.activated.json");
    launch();
    logLines.clear();
    // This has to follow launch(), which replaces the services and with them the faults of the
    // previous pass, and precede the first use of ZepFirebase.
    path.arrange(*services);
    int signals = 0;
    ZepFirebase::Instance()->OnRemoteFetchDoneEvent = [&] { ++signals; };
    // Ten seconds outlast the 4 second check and the 3 second activation, but not the 99 second
    // one, which therefore has to end with the defaults.
    startUp(10);

    EXPECT_EQ(signals, 1);
    EXPECT_EQ(logged(path.line), 1);
    // Together the three checks tell the outcomes apart. Fetched gives true, 45 and false;
    // DefaultsCopied gives false, 0 and false; NothingCopied gives false, 0 and true, the
    // collapsible banner keeping its value from before any copying.
    EXPECT_EQ(store().IsFetchSuccess, path.outcome == Fetched);
    EXPECT_EQ(store().IntervalBetweenInterstitial, path.outcome == Fetched ? 45 : 0);
    EXPECT_EQ(store().UseCollapsibleBanner, path.outcome == NothingCopied);
    // The server values do not contain this key, so the 5 comes from the settings and has to be
    // readable on failed paths too.
    EXPECT_EQ(store().GetIntCustomConfig("level_max_free_reward_win"), 5);
  }
}

TEST_F(RemoteConfigTest, ActivatedValuesSurviveARestartWithoutANetwork) {
  setRemoteValues(R"({"banner_position": "Top", "rate_inter_open": 7})");
  startUp();
  launch();
  // The fetch cannot succeed now, so "Top" and 7 can come only from what the first start stored.
  services->device.isOnline = false;
  startUp();
  EXPECT_FALSE(store().IsFetchSuccess);
  EXPECT_EQ(store().BannerPosition, "Top");
  EXPECT_EQ(store().GetIntCustomConfig("rate_inter_open"), 7);

  // The stored file is cut off in the middle of a key. It must be ignored rather than stop the
  // start-up, which leaves the banner position at "Bottom".
  data.write("remote-config.activated.json", "{\"banner_pos");
  launch();
  services->device.isOnline = false;
  startUp();
  EXPECT_EQ(store().BannerPosition, "Bottom");
}

TEST_F(RemoteConfigTest, CopiesBuiltInValuesOfEveryKindAndKeepsTheSettingsAsDefaults) {
  // The values arrive as an object, a number in quotes and two words for a switch: "3" becomes 3,
  // "Yes" true and "OFF" false.
  setRemoteValues(R"({"admob_key": {"banner_id": "b"}, "max_retry_load_ad": "3",
                      "hide_banner_when_show_rewarded": "Yes", "enable_internet_connection": "OFF"})");
  startUp();
  EXPECT_EQ(store().AdmobKey.value().banner_id, "b");
  // Keys the server did not send keep their defaults, here an empty key, false and true.
  EXPECT_FALSE(store().ApplovinKey);
  EXPECT_EQ(store().MaxRetryLoadAd, 3);
  EXPECT_TRUE(store().HideBannerWhenShowRewarded);
  EXPECT_FALSE(store().HideBannerWhenShowAppOpen);
  EXPECT_TRUE(store().NotificationPermissionsAndroid);
  // This key ends up in ZepCommonConfig rather than in the store. Its two neighbours were not sent
  // and keep the values from the settings.
  EXPECT_FALSE(ZepCommonConfig::get().EnableInternetConnection);
  EXPECT_TRUE(ZepCommonConfig::get().EnableNetworkReachable);
  EXPECT_EQ(ZepCommonConfig::get().IntervalCheckInternetConnection, 30);
}

TEST_F(RemoteConfigTest, AValueThatDoesNotConvertLeavesTheLaterKeysAlone) {
  // 30.5 is not a whole number and "Banner" is not taken over as a banner type. The keys around
  // them, 9 and 7, must still arrive, and the fetch must still be marked as done.
  setRemoteValues(R"({"interval_between_appopen": 9, "interval_between_interstitial": 30.5,
                      "banner_type": "Banner", "rate_inter_open": 7})");
  startUp();
  EXPECT_EQ(logged("interval_between_interstitial: expected a whole number"), 1);
  EXPECT_EQ(store().IntervalBetweenAppOpen, 9);
  EXPECT_EQ(store().BannerType, "Adaptive");
  EXPECT_EQ(store().GetIntCustomConfig("rate_inter_open"), 7);
  EXPECT_TRUE(store().IsFetchDone);
}

TEST_F(RemoteConfigTest, TheFirstEntryOfAKeyWinsAndCannotSpoilABuiltInOne) {
  changeFirebaseSettings(R"({"CustomRemoteConfigs": [
      {"key": "k", "value": "1"}, {"key": "k", "value": "2"}, {"key": "r", "value": "settings"},
      {"key": "max_retry_load_ad", "value": "many"}]})");
  // With no time to run, the values are not loaded yet: reading "k" throws here and returns 1
  // after the half second below. Runtime entries are added in this gap, before loading.
  startUp(0);
  EXPECT_THROW(store().GetIntCustomConfig("k"), RemoteConfigError);
  // The runtime "r" is registered before the settings entry is loaded and so beats "settings". A
  // repeated key and an empty key are refused with false.
  EXPECT_TRUE(store().SetRuntimeCustomConfig("r", "code"));
  EXPECT_FALSE(store().SetRuntimeCustomConfig("r", "again"));
  EXPECT_FALSE(store().SetRuntimeCustomConfig("", "x"));
  run(0.5f);
  EXPECT_EQ(store().GetIntCustomConfig("k"), 1);
  // Keys are case-sensitive, and an unknown key gives 0 instead of throwing.
  EXPECT_EQ(store().GetIntCustomConfig("K"), 0);
  EXPECT_EQ(store().GetStringCustomConfig("r"), "code");
  // False shows that the built-in values were copied, although the settings list holds "many" for
  // the numeric max_retry_load_ad.
  EXPECT_FALSE(store().UseCollapsibleBanner);
}

TEST_F(RemoteConfigTest, CustomValuesConvertStrictlyAndWithADecimalPoint) {
  // It must outlive the conversions below: a parser that followed the global locale would accept
  // "0,5" and misread "0.5".
  const DecimalCommaLocale comma;
  startUp(0);
  // Each value is its own key.
  for (const char* text : {"0.5", "0,5", " +12 ", "3000000000", "1", " tRue ", "abc"}) {
    store().SetRuntimeCustomConfig(text, text);
  }
  run(0.5f);
  EXPECT_EQ(store().GetFloatCustomConfig("0.5"), 0.5f);
  // The spaces belong to the key, which must match exactly, but are trimmed from the value before
  // it is converted.
  EXPECT_EQ(store().GetIntCustomConfig(" +12 "), 12);
  EXPECT_EQ(store().GetLongCustomConfig("3000000000"), 3'000'000'000);
  EXPECT_TRUE(store().GetBoolCustomConfig(" tRue "));
  EXPECT_THROW(store().GetDoubleCustomConfig("0,5"), RemoteConfigError);
  EXPECT_THROW(store().GetBoolCustomConfig("1"), RemoteConfigError);
  // These fail as int for different reasons: a fraction, a number above the int limit of
  // 2147483647, and text without digits.
  for (const char* text : {"0.5", "3000000000", "abc"}) {
    EXPECT_THROW(store().GetIntCustomConfig(text), RemoteConfigError) << text;
  }
}

TEST_F(RemoteConfigTest, TheShippedSettingsHoldEveryKeyAndAreKindAndQuiet) {
  // Forty seconds give late lines time to show up, since the log is compared as a complete list at
  // the end.
  startUp(40);
  const auto& entries = ZepFirebase::Instance()->firebaseSettings.CustomRemoteConfigs;
  // A count of 1 catches both a key missing from the shipped settings and one entered twice, where
  // the second value would be ignored.
  for (const std::string_view key : enumNames<game::KeyRemoteConfig>) {
    EXPECT_EQ(std::ranges::count(entries, key, &CustomRemoteConfig::key), 1) << key;
  }
  EXPECT_TRUE(store().IsFetchSuccess);
  EXPECT_FALSE(store().GetBoolCustomConfig("is_show_inter_ingame"));
  EXPECT_EQ(store().GetStringCustomConfig("list_level_check_network"), "");
  EXPECT_THAT(store().GetStringCustomConfig("data_weapons_ads_panel"), testing::StartsWith("[{"));
  // These three are written whatever the switches say.
  EXPECT_THAT(logLines, testing::ElementsAre(
                            "[<color=green>Common</color>] <color=white>Initialize Helper</color>",
                            testing::HasSubstr("Import default data"),
                            testing::HasSubstr("Set Real Time remote")));
}

}  // namespace
}  // namespace ZepToolKit
