/*
 * Drives the facade from the outside through settings and network order, consent, full-screen
 * requests, the overlay and text helpers. Most tests write their settings first, start the ads,
 * act, and then read the facade's state or what the local networks saw. Time is virtual, so
 * intervals are checked to fractions of a second by running just short of a limit and then past
 * it. The text helpers at the end need no engine and use no fixture.
 */
#include "support/LoopbackServer.h"
#include "ads/AdsTest.h"
#include "ads/overlay/ToastNoVideo.h"
#include "ads/overlay/ZepCommonPopupLoading.h"
#include "ads/util/DeviceUtility.h"
#include "toolkit/ZepCommon.h"
#include "toolkit/ZepCommonCanvas.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/prefs/Prefs.h"

#include <gmock/gmock.h>

#include <chrono>

namespace ZepToolKit {
namespace {

using FacadeTest = AdsTest;
using enum SupportedAdvertisers;

// Joins the names without a separator, so order and membership show in one string: Admob before
// AppLovin gives "AdmobAppLovin".
std::string names(Advertisements::Advertisers networks) {
  std::string text;
  for (const Advertiser& network : networks) text += enumName(network.advertiser);
  return text;
}

// Settings and order

TEST_F(FacadeTest, RemoteValuesReplaceTheSettingsOnlyWhereTheyMeanSomething) {
  changeSettings(R"({"MaxRetryLoadAd": 7, "bannerPosition": "Top", "IntervalBetweenAppOpen": 9})");
  // Of these values only the 45 and the banner type take effect. The retry count of 0, the unknown
  // position and the empty native id leave 7, Top and the configured unit in place. The app-open
  // interval is not mentioned, so it stays 9.
  setRemoteValues(R"({"interval_between_interstitial": 45, "max_retry_load_ad": 0,
      "time_show_loading_ads": 0, "enable_show_loading_ads": false, "banner_type": "Banner",
      "banner_position": "Sideways", "admob_key": {"rewarded_id": "remote", "native_id": ""}})");
  startGameSide();

  EXPECT_EQ(ads().intervalBetweenInterstitial, 45);
  EXPECT_EQ(ads().intervalBetweenAppOpen, 9);
  EXPECT_EQ(ads().maxRetryLoadAd, 7);
  EXPECT_TRUE(ads().enableLoadingShow);
  EXPECT_EQ(ads().adsBannerType, BannerType::Banner);
  EXPECT_EQ(ads().adsBannerPosition, BannerPosition::Top);
  // The units are checked by the requests that reached the network, not by a field of the facade.
  EXPECT_TRUE(networks().admob.lastRequestByUnit.contains("remote"));
  EXPECT_TRUE(networks().admob.lastRequestByUnit.contains("admob-test-native"));
}

TEST_F(FacadeTest, AnOrderSwitchesTypesOffAndOnButCannotReorder) {
  // Puts AppLovin ahead of Admob for banners only, so the first case differs between the two
  // formats.
  changeSetting("/mediationSettings/0/bannerOrder", "5");
  // An order that is understood switches off a type it leaves out. The listed sequence has no
  // effect: AppLovin before Admob still gives Admob first. A misspelt network name or broken JSON
  // changes nothing, so `bannerOrder` still counts there.
  const struct {
    const char* order;
    const char* banner;
    const char* rewarded;
  } cases[] = {
      {"", "AppLovinAdmob", "AdmobAppLovin"},
      {R"({"OrderBanner": ["AppLovin", "Admob"]})", "AdmobAppLovin", ""},
      {R"({"OrderReward": ["AppLovin"]})", "", "AdmobAppLovin"},
      {R"({"OrderBanner": ["AdMob"]})", "AppLovinAdmob", "AdmobAppLovin"},
      {"[1, 2", "AppLovinAdmob", "AdmobAppLovin"},
  };
  for (const auto& each : cases) {
    // A fresh launch keeps one case's order from leaking into the next. The changed `bannerOrder`
    // survives because it is in the settings file.
    launch();
    ads().SetAdOrder(each.order);
    startAds();
    EXPECT_EQ(names(ads().GetBannerAdvertisers()), each.banner) << each.order;
    EXPECT_EQ(names(ads().GetRewardedAdvertisers()), each.rewarded) << each.order;
  }
}

TEST_F(FacadeTest, AnOrderFileIsAppliedButAnErrorPageIsNot) {
  support::LoopbackServer server;
  startAds();
  ads().debug = true;
  // Waits for a log line, with `debug` switched on beforehand. Each call looks for a different
  // text, so a line left by an earlier load cannot end a later wait.
  const auto load = [&](const std::string& url, const char* outcome) {
    ads().adSettings->externalFileUrl = url;
    ads().LoadFile();
    // The transfer runs on the wall clock, so the virtual one is held still meanwhile.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (logged(outcome) == 0 && std::chrono::steady_clock::now() < giveUp) app->step(0);
  };
  load(server.serve("/gone", {.status = 404, .body = R"({"error": "not found"})"}), "File ");
  EXPECT_EQ(names(ads().GetRewardedAdvertisers()), "AdmobAppLovin");
  load(server.serve("/order", {.body = R"({"OrderBanner": ["Admob"]})"}), "File Config Loaded");
  // The order names banners only, which leaves no network for rewarded ads. The next load brings
  // Admob back, so a later order can switch on what an earlier one switched off.
  EXPECT_EQ(names(ads().GetRewardedAdvertisers()), "");
  load("file://" + data.write("order.json", R"({"OrderReward": ["Admob"]})").string(), "URL: file");
  EXPECT_EQ(names(ads().GetRewardedAdvertisers()), "Admob");
}

TEST_F(FacadeTest, WithoutSettingsThereAreNoAds) {
  std::filesystem::remove(assets.path() / "settings/AdSettingsData.json");
  startAds();
  EXPECT_EQ(logged("Zep Ads Plugin is not properly configured"), 1);
  EXPECT_FALSE(networks().admob.isInitialized);
}

// Consent

TEST_F(FacadeTest, AFormThatIsDueHoldsTheAdsAndGameTimeAndComesOnlyOnce) {
  // Set after the launch, because the launch creates the consent service anew.
  networks().consent.requiresConsent = true;
  startAds();
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_FALSE(networks().admob.isInitialized);
  tapButton("refuse");
  // Runs on although game time is stopped, which gives the answer a chance to restore the scale.
  run(1);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_TRUE(ads().IsRewardVideoAvailable());

  launch();
  // A form is required again, but nobody taps this time: the stored answer has to be enough for
  // the ads to start.
  networks().consent.requiresConsent = true;
  startAds();
  EXPECT_TRUE(ads().IsRewardVideoAvailable());
}

TEST_F(FacadeTest, NoFailureOfTheConsentServiceKeepsTheGameWaiting) {
  using Stage = platform::LocalConsent::Stage;
  // Nothing is tapped in any round, so only the failure itself can release game time and let the
  // ads load.
  for (const Stage stage : {Stage::Update, Stage::LoadForm, Stage::ShowForm}) {
    launch();
    networks().consent.requiresConsent = true;
    networks().consent.failsAt = stage;
    startAds();
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(ads().IsRewardVideoAvailable());
  }
}

class ConsentPopupTest : public AdsTest {
 protected:
  // Leaves AppLovin as the only network, whose consent comes from the toolkit's own popup with its
  // Accept and Reject buttons.
  ConsentPopupTest() { changeSetting("/advertiserSettings/0/useSDK", "false"); }
};

TEST_F(ConsentPopupTest, LiesOnTopStoresTheAnswerAndThenLetsTheAdsStart) {
  build([](Node node) {
    // A pointer-blocking image on a canvas at 900 would cover a popup sorted below it, and
    // `tapButton` would then find no Reject.
    node.add<Canvas>().sortingOrder = 900;
    node.add<Image>().blocksPointer = true;
  });
  startAds();
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_FALSE(networks().max.isInitialized);
  tapButton("Reject");
  run(1);
  EXPECT_EQ(prefs().getInt("UserConsent"), 2);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(networks().max.hasUserConsent, false);
  EXPECT_TRUE(ads().IsRewardVideoAvailable());
}

TEST_F(ConsentPopupTest, QuittingWithItOpenStartsNothing) {
  startAds();
  ASSERT_TRUE(shows("Accept"));
  // Switched on so that an answer made up while the popup is torn down would show in the log.
  ads().debug = true;
  launch();
  EXPECT_EQ(logged("User GDPR consent is set to"), 0);
}

// Full-screen requests

TEST_F(FacadeTest, TheCapsCountFromEachRequestOnGameTime) {
  // Interstitials open at 5. The one requested then moves the next to 5 + 30 = 35 and app-open ads
  // to 5 + 40 = 45, although it stays up for 20 seconds. The rewarded ad requested at 35 moves
  // interstitials to 35 + 4 = 39.
  changeSettings(R"({"IntervalInterstitialFromStart": 5, "IntervalBetweenInterstitial": 30,
      "IntervalBetweenInterstitialRewarded": 4, "IntervalBetweenAppOpenInterstitial": 40})");
  startAds();
  const auto opensAt = [this](bool (Advertisements::*cap)() const) {
    EXPECT_TRUE(runUntil([cap] { return (ads().*cap)(); }, 60));
    return Time::now();
  };
  std::string closedBy;
  // Asked for before second 5, so no ad appears and the callback runs within the call.
  ads().ShowInterstitial("early", TextCallback([&](const std::string& name) { closedBy = name; }));
  EXPECT_EQ(closedBy, "Unknown");
  EXPECT_NEAR(opensAt(&Advertisements::CanShowInterstitial), 5, 0.05);

  ads().ShowInterstitial("win", Action());
  closeAdAfter(20);
  EXPECT_NEAR(opensAt(&Advertisements::CanShowInterstitial), 35, 0.05);
  ads().ShowRewardedVideo("reward", nullptr);
  closeAdAfter(1);
  EXPECT_NEAR(opensAt(&Advertisements::CanShowInterstitial), 39, 0.05);
  EXPECT_NEAR(opensAt(&Advertisements::CanShowOpenAd), 45, 0.05);
}

TEST_F(FacadeTest, ARequestGoesToTheNamedNetworkOrElseTheFirstThatIsReady) {
  follow(SupportedAdTypes::Rewarded);
  startAds();
  const auto servedBy = [&](SupportedAdvertisers wanted) {
    // The short view and the second after it leave time for a reload, so the next request finds an
    // ad ready again.
    ads().ShowRewardedVideo(wanted, "here", nullptr);
    closeAdAfter(0.1f);
    run(1);
    return reports.back().AdPlatForm;
  };
  EXPECT_EQ(servedBy(AppLovin), "AppLovin");
  EXPECT_EQ(servedBy(Admob), "Admob");
  // Admob is named once more, but its ad is stale, so AppLovin has to step in.
  networks().admob.expireAds();
  EXPECT_EQ(servedBy(Admob), "AppLovin");
}

TEST_F(FacadeTest, DebugModeShowsNothingAndPaysAtOnce) {
  startAds();
  ads().debugMode = true;
  int answers = 0;
  // Adds 1 only for an earned reward, so a total of 2 needs both callbacks, and before any frame
  // has run.
  ads().ShowRewardedVideo("here", [&](bool isEarned) { answers += isEarned; });
  ads().ShowInterstitial("here", [&] { ++answers; });
  EXPECT_EQ(answers, 2);
  run(1);
  EXPECT_EQ(networks().fullScreenAd(), "");
}

TEST_F(FacadeTest, TheLoadingWaitSpendsOneBudgetInARun) {
  changeSettings(R"({"IntervalAppOpenFromStart": 5})");
  int completed = 0;
  // No time runs before the request, so it has to wait for the first ad to load.
  ads().Initialize();
  ads().ShowAppOpenWhenLoading([&] { ++completed; });
  // The ad must be up within two seconds, so the 5 seconds from the start do not hold back this
  // request.
  closeAdAfter(1);
  frames(2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(ads().positionShowAppOpen, "aoa_open");

  networks().setMode(platform::AdMode::nofill);
  // With no ad to be had, this wait ends between 4.8 and 6 seconds. The third request then finds
  // the budget spent and is answered within the call: 1 + 1 + 1 = 3.
  ads().ShowInterstitialWhenLoading([&] { ++completed; });
  run(4.8f);
  EXPECT_EQ(completed, 1);
  run(1.2f);
  ads().ShowInterstitialWhenLoading([&] { ++completed; });
  EXPECT_EQ(completed, 3);
}

TEST_F(FacadeTest, ComingBackShowsAnAppOpenAdOnlyOnceTheGameAllowsIt) {
  startAds();
  for (const bool isAllowed : {false, true}) {
    ads().isCanShowAppopenInGameplay = isAllowed;
    // Pausing and resuming stands for leaving the game and coming back.
    app->setPaused(true);
    app->setPaused(false);
    run(1);
    EXPECT_EQ(networks().fullScreenAd(), isAllowed ? "AppOpen" : "");
  }
}

// The overlay and the helpers

TEST_F(FacadeTest, TheLoadingPopupBlocksInputUntilItsTimeOutEvenWithTimeStopped) {
  // At scale 0 a time-out on game time would never end. This one holds at 4.9 seconds and is over
  // at 5.1.
  Time::setScale(0);
  ZepCommon::UI()->PopupLoading->ShowLoading(false, 5);
  run(4.9f);
  EXPECT_TRUE(Canvas::hitTest({10, 10}));
  run(0.2f);
  EXPECT_FALSE(Canvas::hitTest({10, 10}));
}

TEST_F(FacadeTest, TheToastLastsThreeSecondsFromItsLatestStart) {
  ToastNoVideo& toast = *ZepCommon::UI()->goToastNoVideo;
  toast.object().setActive(true);
  toast.StartShow("One");
  run(2);
  // Starts again at second 2. One second later the toast is still at its place, at 2.25 seconds it
  // has risen to about 400, and at 3.1 it is gone. The first start alone would have ended it at
  // second 3.
  toast.StartShow("Two");
  run(1);
  EXPECT_FLOAT_EQ(toast.bg->color.a, 0.8f);
  EXPECT_EQ(toast.bg->object().localPosition().y, 200);
  run(1.25f);
  EXPECT_NEAR(toast.bg->object().localPosition().y, 400, 10);
  EXPECT_TRUE(toast.object().isActive());
  run(0.85f);
  EXPECT_FALSE(toast.object().isActive());
}

TEST(AdTextTest, ErrorMessagesAreCutAtNinetyCharactersAndNeverInsideOne) {
  // The limit counts UTF-16 units. With 89 letters before it, "é" is the 90th unit and stays,
  // while the emoji needs two units, would be split, and is dropped whole.
  const std::string most(89, 'a');
  EXPECT_EQ(Advertisements::ConvertErrorMessage(""), "Value of ErrorMessage is null");
  EXPECT_EQ(Advertisements::ConvertErrorMessage(most + "bc"), most + "b");
  EXPECT_EQ(Advertisements::ConvertErrorMessage(most + "éc"), most + "é");
  EXPECT_EQ(Advertisements::ConvertErrorMessage(most + "😀"), most);
}

TEST(AdTextTest, HashesTakeOneAsciiByteForEachUnit) {
  // Anything outside ASCII becomes a question mark, 63, for each UTF-16 unit. The emoji is two
  // units and so gives two of them.
  EXPECT_THAT(DeviceUtility::GetASCIIBytes("é1😀"), testing::ElementsAre(63, 49, 63, 63));
  EXPECT_EQ(DeviceUtility::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace ZepToolKit
