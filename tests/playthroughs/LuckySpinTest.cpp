/*
 * Spins the lucky wheel and compares what it pays with what it shows. A test opens the panel, rigs
 * the odds so that one slot must win, spins for free or for a video, and waits until the prize has
 * landed before it reads the save. Rigging has to come before the spin is tapped.
 */
#include "MetaFixture.h"
#include "meta/LuckySpinController.h"
#include "engine/draw/Text.h"

#include <algorithm>

namespace game {
namespace {

using testing::ElementsAre;

class LuckySpin : public support::MetaFixture {
 protected:
  static LuckySpinController& wheel() { return *LuckySpinController::instance; }

  static void rig(int slot) {
    // With the other rates at zero, the slot with rate 1 is the sole one that can be drawn.
    wheel().rateSpin.fill(0);
    wheel().rateSpin.at(slot) = 1;
  }

  static std::string amountUnderPointer() {
    // The pointer sits at the top of the wheel, so the amount under it is the text that stands
    // highest.
    const auto height = [](Ref<Text> amount) { return amount->object().position().y; };
    return std::ranges::max(wheel().slots->getAllInChildren<Text>(), {}, height)->text();
  }

  /// Until the wheel has stopped and its prize has landed.
  void sitThroughSpin() { wait(10); }
};

TEST_F(LuckySpin, OneSpinADayIsFreeAndPaysWhatThePointerShows) {
  launchToMenu();
  EXPECT_TRUE(wheel().redDotHintLuckySpin[0]->isActive());
  tap("openSpin");
  rig(3);
  hammer("spinFree");
  // While the wheel turns no button can be reached, so the rest of the drumming can't start a
  // second spin.
  EXPECT_THAT(state()["buttons"], testing::IsEmpty());
  sitThroughSpin();
  EXPECT_EQ(amountUnderPointer(), "400");
  EXPECT_EQ(coins(), 400);
  EXPECT_EQ(save()["ProcessDailyMission"]["Spin"], 1);
  EXPECT_EQ(save()["ProcessMainMission"]["Spin"], 1);
  tap("close");
  EXPECT_FALSE(wheel().redDotHintLuckySpin[0]->isActive());

  // The save carries over from the spin above. The free spin returns just after midnight, with the
  // new date, and not after a full day has passed.
  for (const auto& [date, isFree] :
       {std::pair{"2026-01-31T23:00:00Z", false}, {"2026-02-01T00:01:00Z", true}}) {
    launchToMenu({}, {"--date", date});
    tap("openSpin");
    wait(0.5);
    EXPECT_EQ(canTap("spinFree"), isFree) << date;
  }
}

TEST_F(LuckySpin, AVideoSpinAddsAGemToItsPrize) {
  launchToMenu({{"SkinUnlock", {"Blue", "Limon", "Grape"}}});
  tap("openSpin");
  rig(0);
  wait(3);
  hammer("spinAds");
  watchAd();
  sitThroughSpin();
  // One gem comes with the video and two from the slot.
  EXPECT_EQ(gems(), 1 + 2) << "with both skins owned, their slot holds two gems";
  EXPECT_EQ(save()["ProcessDailyMission"]["WatchAds"], 1);
  // The video spin leaves the day's free spin unused.
  EXPECT_TRUE(canTap("spinFree"));
}

TEST_F(LuckySpin, WithoutAVideoThereIsNoSpin) {
  launchToMenu({}, {"--ads", "nofill"});
  tap("openSpin");
  tap("spinAds");
  EXPECT_TRUE(isOpen("adsNotReadyNoticationObject"));
  sitThroughSpin();
  EXPECT_EQ(gems() + coins(), 0);
}

TEST_F(LuckySpin, TheSkinThatIsWonIsTheOneReported) {
  launchToMenu();
  tap("openSpin");
  rig(0);
  // Copied before the spin, because winning the skin puts the other one in its slot.
  const std::string prize = wheel().giftType[0].id;
  tap("spinFree");
  waitForPanel("rewardPopupPanel");

  EXPECT_EQ(save()["SkinChoose"], prize);
  EXPECT_EQ(wheel().giftType[0].id, prize == "Limon" ? "Grape" : "Limon");
  EXPECT_THAT(events("skin_unlock"),
              ElementsAre(Json{{"unlock_type", "by_luckyspin"}, {"skin_id", prize}}));
}

}  // namespace
}  // namespace game
