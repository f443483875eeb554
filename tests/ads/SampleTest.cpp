/*
 * Drives the ad sample scene through its buttons and reads the results from the screen, the log
 * and the analytics events. A test first runs two seconds so the ads can load, then choose taps a
 * button and waits, closeAdAfter ends the ad, and a last run lets the result arrive.
 */
#include "scenes/ads/AdSample.h"
#include "ads/AdsTest.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Scenes.h"

namespace ZepToolKit {
namespace {

class SampleTest : public AdsTest {
 protected:
  SampleTest() {
    scenes::defineAdSample();
    Scenes::load(scenes::kAdSampleScene);
    frames(2);
  }

  void choose(const std::string& button) {
    tapButton(button);
    run(0.5f);
  }
};

TEST_F(SampleTest, ItsButtonsWakeWithTheirAdsAndOnlyAWatchedVideoPays) {
  EXPECT_EQ(Button::reachable().size(), 1u);
  run(2);
  EXPECT_EQ(logged("==> Get Config Runtime 0"), 1);
  for (const char* button : {"ShowInterstitial", "ShowAppOpen", "ShowRewardedVideo"}) {
    choose(button);
    closeAdAfter(0.5f);
    run(1);
  }
  // The video closed after 0.5 s paid nothing; the one held for 3.5 s below pays 100.
  EXPECT_TRUE(shows("0"));

  choose("ShowRewardedVideo");
  closeAdAfter(3.5f);
  run(1);
  EXPECT_TRUE(shows("100"));
}

TEST_F(SampleTest, EachReportAndEachPaidEventReachesAnalyticsOnce) {
  run(2);
  choose("ShawBanner");
  choose("ShawBanner");
  EXPECT_EQ(analytics(R"("event":"ad_impression")").size(), 1u);
  choose("ShowInterstitial");
  closeAdAfter(0.5f);
  run(1);
  EXPECT_EQ(analytics(R"("event":"ad_inter_closed")").size(), 1u);
  // One impression from the banner, despite its two taps, and one from the interstitial.
  EXPECT_EQ(analytics(R"("event":"ad_impression")").size(), 2u);
}

}  // namespace
}  // namespace ZepToolKit
