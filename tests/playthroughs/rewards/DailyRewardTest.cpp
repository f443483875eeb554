/*
 * Plays the daily reward through the real menu and checks what a claim pays, when it is offered
 * and what the save keeps. A test picks its day either through the launch date or by seeding the
 * stored day count and last claim date. The save carries over from one launch to the next within a
 * test, so relaunching on a later date continues the same week of gifts.
 */
#include "playthroughs/rewards/RewardsTest.h"

namespace {

class DailyReward : public support::RewardsTest {
 protected:
  // The date is appended behind the caller's own arguments and fixed at nine in the morning UTC.
  void launchOn(const std::string& date, Arguments arguments = {}) {
    arguments.insert(arguments.end(), {"--date", date + "T09:00:00Z"});
    launchToMenu({}, std::move(arguments));
  }
  static bool showsDot() { return game().redDotHintDailyReward.at(0)->isActive(); }
};

TEST_F(DailyReward, SevenClaimsOnSevenDatesEachPayOnceAndThenItIsOver) {
  struct Day {
    const char* date;
    int coins;
    int gems;
  };
  // The days need not be in a row.
  const Day week[]{{"2026-02-01", 10, 0}, {"2026-02-02", 0, 1},  {"2026-02-03", 20, 0},
                   {"2026-02-09", 0, 2},  {"2026-02-10", 50, 0}, {"2026-03-10", 0, 3},
                   {"2027-03-10", 100, 4}};
  for (int index = 0; const Day& day : week) {
    SCOPED_TRACE(day.date);
    launchOn(day.date);
    // Read after the launch, so the differences below belong to this one claim although the
    // hammering presses the spot many times.
    const int coinsBefore = coins();
    const int gemsBefore = gems();
    EXPECT_TRUE(showsDot());
    tap("open:dailyRewardPanel");
    hammer("claimDailyReward");
    wait(2);
    EXPECT_EQ(coins() - coinsBefore, day.coins);
    EXPECT_EQ(gems() - gemsBefore, day.gems);
    EXPECT_FALSE(showsDot());
    // The event counts days from zero and the save from one: the first claim logs earn_daily_day_0
    // and stores 1, hence the increment inside the next check.
    EXPECT_EQ(events(fmt::format("earn_daily_day_{}", index)).size(), 1);
    EXPECT_EQ(save()["DailyRewardDayCount"], ++index);
  }
  EXPECT_EQ(save()["CostumeChoose"], "Armor_1");

  launchOn("2027-03-11");
  tap("open:dailyRewardPanel");
  wait(0.5);
  EXPECT_EQ(state()["buttons"], Json::array({"close"}));
  EXPECT_TRUE(shows("You collected every gift!"));
}

TEST_F(DailyReward, ASecondVisitOnTheSameDateHasNothingToClaim) {
  // Stored dates are written day:month:year.
  launchToMenu({{"DailyRewardDayCount", 1}, {"DailyRewardDate", "31:01:2026"}});
  EXPECT_FALSE(showsDot());
  tap("open:dailyRewardPanel");
  // Calling the claim directly goes round the button, so the refusal has to come from the claim
  // itself.
  game().claimDailyReward();
  wait(2);
  EXPECT_FALSE(canTap("claimDailyReward"));
  EXPECT_EQ(save()["DailyRewardDayCount"], 1);
  tap("close#1");
  EXPECT_FALSE(isOpen("dailyRewardPanel"));
}

TEST_F(DailyReward, AVideoDoublesTheLastDayEvenAfterADateInTheFuture) {
  // Six days taken leaves the seventh, worth 100 coins and 4 gems, which the video turns into 200
  // and 8.
  launchToMenu({{"DailyRewardDayCount", 6}, {"DailyRewardDate", "01:01:2030"}});
  const int coinsBefore = coins();
  tap("open:dailyRewardPanel");
  tapAndWatch("claimX2DailyReward");
  // A plain claim on top of the doubled one must neither pay again nor raise the count past 7.
  game().claimDailyReward();
  wait(2);
  EXPECT_EQ(coins() - coinsBefore, 200);
  EXPECT_EQ(gems(), 8);
  EXPECT_EQ(save()["DailyRewardDayCount"], 7);
}

TEST_F(DailyReward, AVideoThatFailsClaimsNothingAndLeavesThePlainClaim) {
  launchOn("2026-02-01", {"--ads", "showfail"});
  tap("open:dailyRewardPanel");
  waitForVideo();
  tap("claimX2DailyReward");
  wait(5);
  // The failed video must not use up the day, or the plain claim below would have nothing left to
  // take.
  EXPECT_EQ(save()["DailyRewardDayCount"], 0);
  tap("claimDailyReward");
  wait(1);
  EXPECT_EQ(save()["DailyRewardDayCount"], 1);
}

}  // namespace
