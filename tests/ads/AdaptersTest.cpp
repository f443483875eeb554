/*
 * Runs the ad facade against simulated networks and checks what the game gets back. The
 * parameterized tests repeat for each advertiser on its own, while the AdaptersTest cases look at
 * what single networks receive or how one stands in for another. Settings, network modes and
 * connection state that shape the first loads are set before startAds(). After it, run() moves the
 * clock and the tests read callbacks, reports or the networks' recorded state.
 */
#include "ads/AdsTest.h"
#include "ads/util/DeviceUtility.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepLevelTracking.h"

#include <gmock/gmock.h>

namespace ZepToolKit {
namespace {

using platform::AdMode;
using testing::ElementsAre;
using testing::Pair;
using enum SupportedAdTypes;

class EachNetworkTest : public AdsTest, public testing::WithParamInterface<SupportedAdvertisers> {
 protected:
  EachNetworkTest() { useOnly(GetParam()); }

  void requestVideo() {
    ads().ShowRewardedVideo("here", [this](bool isEarned) { answers.push_back(isEarned); });
  }

  std::vector<bool> answers;
};

TEST_P(EachNetworkTest, ARewardThatComesWithTheCloseOrJustAfterItStillPays) {
  startAds();
  // Both answers land in one list, so exactly two trues also show that no show pays twice, whether
  // the reward comes with the close or 0.1 seconds later.
  for (const float delay : {0.f, 0.1f}) {
    local(GetParam()).rewardAfterClose = delay;
    requestVideo();
    closeAdAfter(3.5f);
    run(1);
  }
  EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_P(EachNetworkTest, ASecondShowDoesNotTakeTheFirstCallersCallback) {
  startAds();
  requestVideo();
  requestVideo();
  closeAdAfter(3.5f);
  run(1);
  // The false belongs to the second request, refused while the first ad is up; the first caller's
  // true comes with its own ad.
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_P(EachNetworkTest, NoReloadDisturbsAnAdOnScreen) {
  // With no retries allowed, regaining focus reloads whatever is not ready, as an ad on screen is.
  changeSettings(R"({"MaxRetryLoadAd": 0})");
  startAds();
  requestVideo();
  run(1);
  app->setFocused(false);
  app->setFocused(true);
  closeAdAfter(3);
  run(1);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_TRUE(ads().IsRewardVideoAvailable());
}

TEST_P(EachNetworkTest, RetriesBackOffThenRestUntilTheGameRegainsFocus) {
  changeSettings(R"({"MaxRetryLoadAd": 3, "WaitAdditionRetryLoadAd": 3})");
  networks().setMode(AdMode::nofill);
  double failedAt = 0;
  std::vector<int> delays;
  ads().OnInterLoadFailed.add([&](auto&) { failedAt = Time::now(); });
  ads().OnInterRequest.add([&](auto&) {
    // Skips the first request, which no failure precedes, and rounds to whole seconds by adding
    // 0.5 before the cast: 42.9 becomes 43.
    if (failedAt > 0) delays.push_back(static_cast<int>(Time::now() - failedAt + 0.5));
  });
  startAds();
  run(700);
  const bool isAdmob = GetParam() == SupportedAdvertisers::Admob;
  // With the addition of 3, AdMob waits 3 + 2, 3 + 4 and 3 + 8 seconds, the others 3 + 40, 3 + 80
  // and 3 + 160. The longer row ends at 289 seconds; a fourth wait of 3 + 320 would end at 612,
  // within the 700 run, so its absence shows the limit of three.
  EXPECT_EQ(delays, isAdmob ? std::vector({5, 7, 11}) : std::vector({43, 83, 163}));

  networks().setMode(AdMode::fill);
  app->setFocused(false);
  app->setFocused(true);
  run(1);
  EXPECT_TRUE(ads().IsInterstitialAvailable());
}

TEST_P(EachNetworkTest, LoadsSkippedOfflineAndTheBannerComeWithTheConnection) {
  setOnline(false);
  startAds();
  setOnline(true);
  run(1);
  EXPECT_TRUE(ads().IsInterstitialAvailable());
  EXPECT_TRUE(ads().IsRewardVideoAvailable());
  EXPECT_TRUE(ads().IsAppOpenAvailable());
  EXPECT_TRUE(ads().IsBannerOnScreen());
}

TEST_P(EachNetworkTest, ManualTypesWaitForTheFirstTrigger) {
  changeSettings(R"({"loadAdsType": "Manual", "interLoadManual": true})");
  follow(Interstitial);
  startAds();
  EXPECT_TRUE(ads().IsRewardVideoAvailable());
  EXPECT_EQ(takeTrail(), "");
  // The first trigger loads the interstitial; the second finds it ready and must leave no event.
  for (const char* expected : {"call_load request loaded", ""}) {
    ads().LoadAdsManual();
    run(1);
    EXPECT_EQ(takeTrail(), expected);
  }
}

TEST_P(EachNetworkTest, AShowReportsItsDistanceClicksAndRevenue) {
  ZepFirebase::Instance()->Initialize();
  changeSettings(R"({"enableLoadingShow": false})");
  follow(Interstitial);
  startAds();
  ZepFirebase::LevelTracking()->LogLevelStart(1, LevelTrackingMode::Normal, 0, 0);
  AdPaidData paid;
  ads().OnPaid.add([&](auto&, auto&, const AdPaidData& each) { paid = each; });

  std::string closedBy;
  ads().ShowInterstitial("first", TextCallback([&](const std::string& name) { closedBy = name; }));
  run(0.5f);
  tap({270, 176});
  closeAdAfter(0.5f);
  // The distance runs from the close: 12.5 seconds here become the 12500 ms checked below.
  run(12.5f);
  EXPECT_EQ(closedBy, enumName(GetParam()));
  EXPECT_EQ(std::ranges::count(trail, "clicked"), 1);
  EXPECT_NEAR(paid.Value, 0.004, 1e-9);
  // The same amount in millionths: 0.004 * 1,000,000 = 4000.
  EXPECT_DOUBLE_EQ(paid.MicroValue, 4000);
  EXPECT_EQ(paid.CurrencyCode, "USD");
  EXPECT_EQ(paid.Mediation, "House Ads");
  EXPECT_EQ(ZepFirebase::LevelTracking()->interShow(), 1);
  EXPECT_EQ(ZepFirebase::LevelTracking()->revenueInLevel(), paid.Value);

  ads().ShowInterstitial("second", Action());
  // Stops here if the last report is another event, whose distance would say nothing about this
  // show.
  ASSERT_EQ(reports.back().AdAction, "call_show");
  EXPECT_NEAR(reports.back().AdDistance, 12500, 50);
}

// Names each run after its enum value, so a failure tells which network it was.
INSTANTIATE_TEST_SUITE_P(Ads, EachNetworkTest,
                         testing::ValuesIn(enumValues<SupportedAdvertisers>()),
                         [](const auto& test) { return std::string(enumName(test.param)); });

using AdaptersTest = AdsTest;

TEST_F(AdaptersTest, ConsentAndTheChildSettingReachBothNetworks) {
  changeSettings(R"({"enableTestAllDevices": true, "debugLog": true})");
  changeSetting("/advertiserSettings/0/platformSettings/0/directedForChildren", "true");
  ads().SetUserConsent(false);
  startAds();

  // A reference, so the banner request made further down shows up in it too.
  const auto& requests = networks().admob.lastRequestByUnit;
  EXPECT_THAT(
      requests.at("admob-test-rewarded").extras,
      ElementsAre(Pair("npa", "1"), Pair("is_designed_for_families", "true"), Pair("rdp", "0")));
  EXPECT_TRUE(requests.at("admob-test-app-open").extras.empty());
  EXPECT_EQ(networks().admob.configuration.childDirected, true);
  EXPECT_THAT(networks().max.testDevices, ElementsAre(DeviceUtility::GetTestDeviceId()));
  EXPECT_EQ(networks().max.hasUserConsent, false);
  EXPECT_EQ(networks().max.doNotSell, false);

  // Refusing this consent turns doNotSell on, and the last extra, rdp, is 1 instead of 0 in the
  // request that follows.
  ads().SetCCPAConsent(false);
  ads().ShowBanner();
  EXPECT_EQ(requests.at("admob-test-banner").extras.back().second, "1");
  EXPECT_EQ(networks().max.doNotSell, true);
}

TEST_F(AdaptersTest, ANetworkWithoutAnAndroidRowStaysSilentAndTheOtherServes) {
  changeSetting("/advertiserSettings/0/platformSettings/0/platform", R"("iOS")");
  startAds();
  EXPECT_EQ(logged("The ad settings have no Android row for Admob"), 1);
  EXPECT_FALSE(networks().admob.isInitialized);
  EXPECT_TRUE(ads().IsInterstitialAvailable());
  EXPECT_TRUE(ads().IsRewardVideoAvailable());
}

TEST_F(AdaptersTest, AdmobsAppOpenAdIsGoodForFourHours) {
  useOnly(SupportedAdvertisers::Admob);
  startAds();
  // The limit is 4 * 3600 = 14400 seconds; 5 short of it the ad is still good, and 6 more seconds
  // carry it past.
  Time::setUnixTime(launchDate + 4 * 3600 - 5);
  EXPECT_TRUE(ads().IsAppOpenAvailable());
  run(6);
  EXPECT_FALSE(ads().IsAppOpenAvailable());
}

}  // namespace
}  // namespace ZepToolKit
