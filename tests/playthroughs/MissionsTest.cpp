/*
 * Checks that mission rewards are paid once, in order, and on the right day. Tests relaunch the
 * game with a later date or a prepared save, then claim by button or by calling the controller
 * with a row of its list. Rows move when they are claimed, so a row is looked up by place to check
 * the order and kept as a reference to claim it repeatedly.
 */
#include "MetaFixture.h"
#include "meta/MissionController.h"

namespace game {
namespace {

class Missions : public support::MetaFixture {
 protected:
  static MissionController& missions() { return *MissionController::instance; }
  static bool menuHasDot() { return missions().missionButtonMenu->child(0)->isActive(); }
  static ObjectRef row(ObjectRef list, int place) { return list->childAt({0, 0, place}); }
};

TEST_F(Missions, ADailyRewardIsPaidOnceAndComesBackTheNextDay) {
  launchToMenu({}, {"--date", "2026-01-31T14:35:00Z"});
  EXPECT_TRUE(menuHasDot());
  tap("open:missionPanel");
  hammer("claimMissionDaily");
  // From 14:35 to midnight is 9 hours and 25 minutes.
  EXPECT_TRUE(shows("Refreshes in: 09h:25m"));
  wait(2);
  const int reward = missions().dailyMissionDatas[0].giftMissionData.countGift;
  EXPECT_EQ(gems(), reward);
  // Once paid, the claimed mission drops to place 7, behind those still open.
  EXPECT_EQ(row(missions().dailyMissionTransform, 7)->name, "Login");
  EXPECT_FALSE(canTap("claimMissionDaily") || menuHasDot());
  // Adds one kill to both the daily and the main count, to see which of them outlives the day.
  MissionController::count(MissionKey::DailyMissionKey::KillEnemy);

  launchToMenu({}, {"--date", "2026-01-31T23:00:00Z"});
  EXPECT_FALSE(menuHasDot());
  EXPECT_EQ(save()["ProcessMainMission"]["LoginConsecutiveDays"], 1);

  // A new day clears the daily count and keeps the main one. The login count rises to 2 although
  // two dates were skipped, so a gap doesn't reset it.
  launchToMenu({}, {"--date", "2026-02-03T08:00:00Z"});
  EXPECT_EQ(save()["ProcessDailyMission"]["KillEnemy"], 0);
  EXPECT_EQ(save()["ProcessMainMission"]["KillEnemy"], 1);
  EXPECT_EQ(save()["ProcessMainMission"]["LoginConsecutiveDays"], 2);
  tap("open:missionPanel");
  tap("claimMissionDaily");
  wait(2);
  EXPECT_EQ(gems(), 2 * reward);
}

TEST_F(Missions, TiersAreClaimedInTurnAndEndWithTheLast) {
  launchToMenu({{"ProcessMainMission", {{"WinLevel", 12}}}});
  tap("open:missionPanel");
  tap("open:mainMissionTransform");
  // Twelve wins cover the tiers of 3 and 10, which are claimed one after the other. The next tier
  // needs 25 and stays closed.
  for (const char* progress : {"12/3", "12/10"}) {
    wait(0.5);
    EXPECT_TRUE(shows(progress)) << progress;
    tap("claimMissionMain");
  }
  wait(2);
  EXPECT_TRUE(shows("Win 25 levels") && shows("12/25"));
  EXPECT_FALSE(canTap("claimMissionMain"));

  missions().setProcessMissionMain(MissionKey::MainMissionKey::WinLevel, 9999, true);
  const ObjectRef wins = row(missions().mainMissionTransform, 0);
  // More claims than there are tiers, all on the same row: the ones left over must pay nothing, so
  // the gems equal the sum of all tiers.
  for (int claims = 0; claims < 10; ++claims) missions().claimMissionMain(wins);
  wait(2);
  int allTiers = 0;
  for (const auto& tier : missions().mainMissionDatas[2].giftMissionData)
    allTiers += tier.countGift;
  EXPECT_EQ(gems(), allTiers);
  EXPECT_EQ(row(missions().mainMissionTransform, 7)->name, "WinLevel");
}

TEST_F(Missions, AClaimIsStoredBeforeItPaysAndOnlyWhenItIsDue) {
  launchToMenu();
  const ObjectRef list = missions().dailyMissionTransform;
  // Row 1 isn't due yet, and the second claim of row 0 comes after it was stored, so just one of
  // these three calls pays.
  missions().claimMissionDaily(row(list, 1));
  missions().claimMissionDaily(row(list, 0));
  missions().claimMissionDaily(row(list, 0));
  EXPECT_EQ(save()["ProcessDailyMissionClaim"]["Login"], 0);
  EXPECT_EQ(row(list, 0)->name, "Login") << "the list waits for the reward to fly";
  const int reward = missions().dailyMissionDatas[0].giftMissionData.countGift;

  launchToMenu();  // Quitting at once loses nothing.
  // The reward was still flying when the game was relaunched, and the gems are there all the same.
  EXPECT_EQ(gems(), reward);
  EXPECT_EQ(coins(), 0);
}

TEST_F(Missions, NodesOfTheWrongTypeStartAfresh) {
  // A number, a text and a list stand where other types belong, and the claims hold values out of
  // range. The launch has to get past them and still count today's login.
  launchToMenu({{"DailyDateMission", 4},
                {"ProcessDailyMission", "text"},
                {"ProcessMainMission", {1, 2}},
                {"ProcessMainMissionClaim", {{"Spin", -40}, {"WinLevel", 1e99}}}});
  EXPECT_EQ(save()["ProcessDailyMission"]["Login"], 1);
  EXPECT_EQ(save()["ProcessMainMission"]["LoginConsecutiveDays"], 1);
}

}  // namespace
}  // namespace game
