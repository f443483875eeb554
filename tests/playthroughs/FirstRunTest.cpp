/*
 * Follows a player from the first launch through loading, the guided first level and on to the
 * second, and checks the texts, saved data and analytics on the way. The tests start the game with
 * different ad settings, because an ad at start-up holds the game back until it is closed. Other
 * tests start from the menu or read the journal to see in what order things were reported.
 */
#include "support/FlowTest.h"
#include "flow/GameplayController.h"
#include "flow/LoadingScene.h"
#include "engine/prefs/Prefs.h"

namespace {

using FirstRunTest = support::FlowTest;
using game::GameplayController;

constexpr const char* kFirstTip = "Drag your hero to an enemy with a smaller number!";

TEST_F(FirstRunTest, TheBarCountsUpOnATimerAndThenFollowsTheLoad) {
  launch({"--ads", "nofill"});
  // Still on the loading scene, shortly before the game appears.
  wait(4.4);
  // The full default save is already written during loading, with no session counted. The text is
  // compared as a whole, so a field added, renamed or moved fails here.
  EXPECT_EQ(
      state()["prefs"]["DataSave"],
      R"({"Level":0,"SessionOpen":0,"Score":0,"TotalAds_TotalCount":0,"Inter_TotalCount":0,)"
      R"("Reward_TotalCount":0,"Diamond":0,"KeyBox":0,"LuckySpinDate":"","SkinUnlock":["Blue"],)"
      R"("SkinChoose":"Blue","WeaponUnlock":["Null"],"WeaponChoose":"Null",)"
      R"("HeadUnlock":["Default"],"HeadChoose":"Default","CostumeUnlock":["Default"],)"
      R"("CostumeChoose":"Default","DailyRewardDate":"","DailyRewardDayCount":0})");
  // The percentage is the last text on screen, and stoi stops at the percent sign.
  const int percent = std::stoi(state()["texts"].back().get<std::string>());
  EXPECT_THAT(percent, testing::AllOf(testing::Ge(59), testing::Le(78)));
  waitUntil([this] { return state()["scene"] == "Gameplay"; }, "the game", 1);
  // The loading scene is gone by now, but its panel stays over the game a little longer, showing
  // 100%.
  EXPECT_FALSE(game::LoadingScene::instance);
  EXPECT_TRUE(shows("100%"));
  wait(1.2);
  EXPECT_FALSE(isOpen("loadingScenePanel"));
  // The session is counted once the game has loaded: it was 0 in the save above.
  EXPECT_EQ(save()["SessionOpen"], 1);
}

TEST_F(FirstRunTest, ANewPlayerIsLedThroughTheFirstLevelIntoTheSecond) {
  launch();
  // An ad covers the start and must be closed before the level can load.
  tap("closeAd");
  waitForLevel(0);
  wait(1.5);
  EXPECT_FALSE(isOpen("menuPanel"));
  EXPECT_FALSE(canTap("backMenuIngame"));
  EXPECT_TRUE(shows(kFirstTip));
  EXPECT_TRUE(shows("Defeat every enemy"));

  // Tries the wrong floor first. The hero must stay on his own until he is dragged to the one the
  // hint points at.
  moveTo(1, 1);
  EXPECT_EQ(level()["hero"]["floor"], Json({0, 0})) << "the hint allows only its own floor";
  moveTo(1, 0);
  wait(0.5);
  EXPECT_TRUE(GameplayController::instance->hintLv1_1->isActive());
  EXPECT_FALSE(shows(kFirstTip));
  play("drag 1 1");
  waitForPanel("winPanel");
  // Winning the first level is what marks the tutorial as done.
  EXPECT_TRUE(engine::prefs().has("IsDoneTutorial"));

  tap("rewardCoinWinPanel");
  waitForLevel(1);
  wait(1.5);
  // The bonus depends on where the arrow stops, so each of its possible amounts is accepted.
  EXPECT_THAT(coins(), testing::AnyOf(200, 300, 500));
  EXPECT_TRUE(shows("Level 2"));
  EXPECT_TRUE(canTap("backMenuIngame"));
  EXPECT_TRUE(GameplayController::instance->hintLv2_0->isActive());
  EXPECT_EQ(eventCount("level_start"), 2);

  launchToMenu();
  EXPECT_TRUE(shows("Level 2"));
  EXPECT_EQ(save()["SessionOpen"], 2);
}

// Checks the order as well as the content of the lines, so an event reported twice, too early or
// not at all fails.
TEST_F(FirstRunTest, TheJournalTellsTheStartUpAndThenTheFirstLevel) {
  launch();
  tap("closeAd");
  waitForLevel(0);
  moveTo(1, 0);
  moveTo(1, 1);
  waitForPanel("winPanel");

  // Ads report on their own clock, so they are left out of the order.
  std::vector<std::string> lines;
  for (const Json& line : journal("analytics")) {
    // Lines that set a user property have no event, so the empty default keeps them in.
    if (!line.value("event", "").starts_with("ad_")) lines.push_back(line.dump());
  }
  // The last line is compared only up to play_time, whose value differs from run to run.
  EXPECT_THAT(
      lines,
      testing::ElementsAre(
          R"({"event":"loading_start","params":{}})",
          R"({"event":"campaign_first_open","params":{}})",
          R"({"event":"campaign_session_1","params":{}})",
          R"({"event":"general_user_active","params":{"day":0,"session":1}})",
          R"({"property":"day_count","value":"day_0"})",
          R"({"property":"session_count","value":"session_1"})",
          R"({"event":"permission_view","params":{}})",
          R"({"event":"allow_access_click","params":{}})",
          R"({"event":"level_start","params":{"level_name":"level_1","level_mode":"Normal",)"
          R"("resource_amount":0,"resource_amount_type_2":0,"is_first_time":"True"}})",
          R"({"event":"tutorial_complete","params":{}})",
          testing::StartsWith(
              R"({"event":"level_end","params":{"level_name":"level_1","level_mode":"Normal",)"
              R"("resource_amount":0,"resource_in":0,"resource_out":0,)"
              R"("resource_amount_type_2":0,"resource_in_type_2":0,"resource_out_type_2":0,)"
              R"("result":1,"is_first_time":"True","is_win":0,"play_time":)")));
}

// Checked both at the menu and inside the first level, since the tip could show up in either.
TEST_F(FirstRunTest, AReturningPlayerNeverSeesTheFirstTip) {
  launchToMenu();
  EXPECT_FALSE(shows(kFirstTip));
  tap("tapPlay");
  waitForLevel(0);
  wait(1);
  EXPECT_FALSE(shows(kFirstTip));
}

TEST_F(FirstRunTest, TheLoadingAdHoldsTheGameBackUntilItIsClosed) {
  // A rate of 100 makes the ad come up for certain.
  launch(withEagerInterstitials({{"rate_inter_open", 100}}));
  waitUntil([this] { return isAdUp(); }, "the loading ad");
  EXPECT_EQ(state()["ad"], "Interstitial");
  // Longer than loading takes without an ad, so it is the open ad that keeps the scene here.
  wait(5);
  EXPECT_EQ(state()["scene"], "LoadingScene");
  tap("closeAd");
  waitForLevel(0);
}

}  // namespace
