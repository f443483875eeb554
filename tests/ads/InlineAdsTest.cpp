/*
 * Checks the ads that sit within the scene: banners, which are asked for through the facade, and
 * native cards, whose panels fill themselves. Banner tests compare the order of reports with the
 * number of banner objects really present, so both a missing and a doubled banner are noticed.
 * Native tests start the game side as well, because its controllers take part in filling the
 * panels and keep a list of them.
 */
#include "scenes/ads/Ads.h"
#include "ads/AdsController.h"
#include "ads/AdsTest.h"
#include "ads/AdvertisementsController.h"
#include "ads/NativeAdPanel.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Text.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

namespace ZepToolKit {
namespace {

using platform::AdMode;

class BannerTest : public AdsTest {
 protected:
  // Follows before the ads start, so no report on a banner can be missed.
  BannerTest() { follow(SupportedAdTypes::Banner); }

  static int bannersOnScreen() {
    return std::ranges::count_if(Scenes::root().hierarchy(),
                                 [](ObjectRef object) { return object->name == "Banner"; });
  }
};

TEST_F(BannerTest, IsLoadedOnceThenHiddenAndShownAgain) {
  startAds();
  EXPECT_EQ(ads().GetBannerHeight(), 100);
  ads().ShowBanner();
  run(1);
  // Halfway up a banner that is 72 high and lies at the bottom. Before a banner has loaded, the
  // height is given as 100.
  tap({270, 36});
  frames(2);
  EXPECT_EQ(takeTrail(), "load create loaded paid clicked opened");
  EXPECT_EQ(ads().GetBannerHeight(), 72);

  ads().HideBanner();
  EXPECT_EQ(bannersOnScreen(), 0);
  ads().ShowBanner();
  EXPECT_EQ(bannersOnScreen(), 1);
  EXPECT_TRUE(ads().IsBannerOnScreen());
  // Nothing was reported since the last look, so showing it again used the banner already loaded.
  EXPECT_EQ(takeTrail(), "");
}

TEST_F(BannerTest, FallsBackThroughTheNetworks) {
  startAds();
  networks().setMode(AdMode::nofill);
  ads().ShowBanner();
  run(1);
  // The second network is tried before the first one's failure is reported, which is why both
  // failures come last.
  EXPECT_EQ(takeTrail(), "load create load create load_failed load_failed");
  EXPECT_FALSE(ads().IsBannerOnScreen());

  networks().max.mode = AdMode::fill;
  ads().ShowBanner();
  run(1);
  EXPECT_EQ(reports.back().AdPlatForm, "AppLovin");
  EXPECT_EQ(reports.back().AdPlacement, "Bottom");
  EXPECT_TRUE(ads().IsBannerOnScreen());
  EXPECT_EQ(bannersOnScreen(), 1);
}

TEST_F(BannerTest, TakenDownWhileLoadingItNeverAppearsAndCanBeAskedForAgain) {
  startAds();
  ads().ShowBanner();
  // The banner is still loading here. Hiding it twice and then destroying it must be harmless, and
  // its late arrival must not be reported.
  ads().HideBanner();
  ads().HideBanner();
  ads().DestroyBanner();
  run(1);
  EXPECT_EQ(takeTrail(), "load create");
  EXPECT_EQ(bannersOnScreen(), 0);

  ads().ShowBanner();
  run(1);
  EXPECT_EQ(bannersOnScreen(), 1);
}

TEST_F(BannerTest, StepsAsideForAFullScreenAdHoweverThatEnds) {
  // Without the loading popup the ad comes up at once, which keeps the timings below exact.
  changeSettings(R"({"hideBannerWhenShowInterstitial": true, "enableLoadingShow": false})");
  startAds();
  ads().ShowBanner();
  run(1);
  for (const AdMode mode : {AdMode::fill, AdMode::showfail}) {
    networks().setMode(mode);
    ads().ShowInterstitial("here", Action());
    if (mode == AdMode::fill) closeAdAfter(1);
    // The banner comes back between 0.4 and 0.7 seconds after the ad ends. An ad that fails to
    // show has nothing to close, so the time counts from the request.
    run(0.4f);
    EXPECT_EQ(bannersOnScreen(), 0);
    run(0.3f);
    EXPECT_EQ(bannersOnScreen(), 1);
  }
}

TEST_F(BannerTest, IsReloadedAsCollapsibleOnlyWhenOneIsDue) {
  changeSettings(R"({"useAdmobCollapsibleBanner": true, "intervalCollapsibleBannerFromStart": 10,
      "intervalBetweenCollapsibleBanner": 5})");
  startAds();
  const auto loadsAfter = [this](float seconds) {
    run(seconds);
    trail.clear();
    ads().ShowBannerCollap();
    return !trail.empty();
  };
  // A reference into the network's record, so each check below sees the latest request for this
  // unit.
  const auto& extras = networks().admob.lastRequestByUnit["admob-test-banner"].extras;
  // The requests come at about 8, 11 and 14 seconds. The first loads a plain banner with three
  // extras. At 11 the 10 seconds from the start are over, but only 3 have passed since that load,
  // short of 5. At 14 it is 6, and the collapsible banner adds two extras.
  EXPECT_TRUE(loadsAfter(7));
  EXPECT_EQ(extras.size(), 3u);
  EXPECT_FALSE(loadsAfter(3));
  EXPECT_TRUE(loadsAfter(3));
  ASSERT_EQ(extras.size(), 5u);
  EXPECT_THAT(extras[3], testing::Pair("collapsible", "bottom"));
  EXPECT_THAT(extras[4].second, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  run(1);
  EXPECT_EQ(bannersOnScreen(), 1);
}

class NativeAdTest : public AdsTest {
 protected:
  /// In the middle of the screen.
  static Ref<NativeAdPanel> addCard() {
    const ObjectRef canvas = build([](Node node) {
      node.add<Canvas>();
      scenes::nativeAdCard(node, "native_menu", {});
    });
    return canvas->getInChildren<NativeAdPanel>();
  }

  static void reopen(NativeAdPanel& panel) {
    // Switching the panel off and on makes it ask for an ad as if newly opened.
    panel.object().setActive(false);
    panel.object().setActive(true);
  }
};

TEST_F(NativeAdTest, APanelFillsWhenAnAdArrivesAndTakesANewerOneWhenReopened) {
  const Ref<NativeAdPanel> panel = addCard();
  EXPECT_FALSE(panel->ContainerObj->isActive());
  startGameSide();
  const std::string first = panel->HeadLineText->text();
  EXPECT_TRUE(shows(first));
  EXPECT_THAT(panel->RatingText->text(), testing::MatchesRegex("4\\.[0-9]"));
  EXPECT_FALSE(game::AdvertisementsController::instance->getAdFirstChecking("Native"));

  // Followed only now, so the trail leaves out the first load. It shows that taking an ad also
  // requests the next.
  follow(SupportedAdTypes::Native);
  reopen(*panel);
  run(1);
  tap({270, 480});
  frames(2);
  EXPECT_NE(panel->HeadLineText->text(), first);
  EXPECT_EQ(takeTrail(), "call_show call_load request loaded clicked open");
  EXPECT_EQ(reports.back().AdPlacement, "native_menu");
}

TEST_F(NativeAdTest, AnAdServesNineFillsAndThePanelKeepsItAfterThat) {
  startGameSide();
  // Set after the first ad has loaded, so that one ad must serve every fill and no other can
  // replace it.
  networks().setMode(AdMode::nofill);
  const Ref<NativeAdPanel> panel = addCard();
  // Adding the card was the first fill, so this loop ends with the eighth. The next reopening is
  // the ninth and uses up the ad; the one after finds none and leaves the card as it was.
  for (int fill = 2; fill <= 8; ++fill) reopen(*panel);
  EXPECT_TRUE(ads().GetCurrentNativeData());
  reopen(*panel);
  EXPECT_FALSE(ads().GetCurrentNativeData());
  reopen(*panel);
  EXPECT_TRUE(panel->ContainerObj->isActive());
}

TEST_F(NativeAdTest, APanelStepsAsideForFullScreenAdsAndLeavesNothingBehind) {
  startGameSide();
  const auto listeners = [] {
    return ads().OnAdShow.size() + ads().OnAdHide.size() + ads().OnNativeLoaded.size();
  };
  const std::size_t before = listeners();
  const Ref<NativeAdPanel> panel = addCard();
  frames(2);
  // The panel has already registered itself, so a second registration is refused.
  EXPECT_FALSE(game::AdsController::instance->addNativeAdPanel(panel));

  ads().ShowInterstitial("here", Action());
  run(1);
  EXPECT_FALSE(panel->ContainerObj->isActive());
  closeAdAfter(0);
  run(1);
  EXPECT_TRUE(panel->ContainerObj->isActive());

  panel->object().destroy();
  frames(1);
  // Each listener the panel added must go with it, or a later ad event would reach a destroyed
  // panel.
  EXPECT_EQ(listeners(), before);
  EXPECT_TRUE(game::AdsController::instance->nativeAdPanels().empty());
}

}  // namespace
}  // namespace ZepToolKit
