/*
 * Checks what happens when a level is won, skipped or left: how often it pays, how far the save
 * moves and which panel comes next. Most tests start from one short fight of a hero of 5, then act
 * at a chosen moment or wait for a panel. The long waits let late animations and callbacks run
 * before the final checks, since these are what could pay twice or end the wrong board.
 */
#include "support/LevelTest.h"
#include "data/SaveGame.h"

namespace {

using namespace support::levels;

class LevelEndTest : public support::LevelTest {
 protected:
  // Against the hero's 5, an enemy of 1 gives a win and one of 9 a loss.
  static Json oneFight(int enemysNumber) {
    return levelOf("KillAllEnemies", {{floorOf({hero(5)})}, {floorOf({enemy(enemysNumber)})}});
  }

  // The key count is set after the launch but before the move, because this one move both picks up
  // the key and wins.
  void winWithKey(int keysBefore, int index) {
    const Json withKey = levelOf(
        "KillAllEnemies", {{floorOf({hero(5)})}, {floorOf({key("KeyBox").centered(), enemy(1)})}});
    launchLevel(withKey, index);
    game::SaveGame::instance->setValueNode("KeyBox", keysBefore, true);
    moveTo(1, 0);
    waitForPanel("winPanel");
  }
};

TEST_F(LevelEndTest, LeavingInMidMoveLeavesNothingOfTheLevelRunning) {
  for (const int enemysNumber : {1, 9}) {
    for (const double moment : {0.05, 0.3, 0.9, 1.3}) {
      SCOPED_TRACE(testing::Message() << "against " << enemysNumber << " at " << moment);
      launchLevel(oneFight(enemysNumber));
      play("drag 1 0");
      wait(moment);
      play("tap backMenuIngame");
      // Opens the level again so that anything left from the abandoned fight would have a fresh
      // board to disturb.
      tap("tapPlay");
      wait(10);
      EXPECT_EQ(result(), "");
      EXPECT_EQ(number(), 5);
      EXPECT_FALSE(isOpen("winPanel") || isOpen("losePanel"));
      EXPECT_EQ(save()["Level"], 6);
    }
  }
}

TEST_F(LevelEndTest, SkippingDuringAWinningFightAdvancesOneLevel) {
  launchLevel(oneFight(1));
  play("drag 1 0");
  wait(0.3);
  play("tap rewardSkip");
  watchAd();
  wait(10);
  // One level on from 6: the skip counts, and the win that was already under way doesn't add a
  // second.
  EXPECT_EQ(save()["Level"], 7);
  EXPECT_FALSE(isOpen("winPanel"));
}

TEST_F(LevelEndTest, AQuickBonusIsPaidOnceAndSparesTheNextBoard) {
  launchLevel(oneFight(1), 4);
  moveTo(1, 0);
  waitUntil([this] { return canTap("rewardCoinWinPanel"); }, "the bonus button");
  const int before = coins();
  waitUntil(
      [this] {
        // Taps again on each check for as long as the button answers, so a bonus that could be
        // collected twice would pay more than 200.
        if (canTap("rewardCoinWinPanel")) play("tap rewardCoinWinPanel");
        return !isOpen("winPanel");
      },
      "the next level");
  wait(5);
  EXPECT_EQ(coins() - before, 200) << "the arrow starts over the first zone";
  EXPECT_EQ(level()["index"], 5);
  EXPECT_EQ(level()["input"], true);
}

TEST_F(LevelEndTest, ThePanelCannotBeLeftBeforeTheKeyIsSaved) {
  winWithKey(0, 4);
  // Once the button can be tapped the player may leave, so the key has to be in the save by then.
  waitUntil([this] { return canTap("rewardCoinWinPanel"); }, "the bonus button");
  EXPECT_EQ(save()["KeyBox"], 1);
  EXPECT_FALSE(isOpen("keyBoxPanel"));
}

TEST_F(LevelEndTest, TheThirdKeyOpensTheChestsInPlaceOfTheRatePrompt) {
  // Two keys and the one on the board make three. Index 8 is also where the next test gets the
  // rate prompt, so both panels have a claim here.
  winWithKey(2, 8);
  wait(5);
  EXPECT_EQ(save()["KeyBox"], 3);
  EXPECT_TRUE(isOpen("keyBoxPanel"));
  EXPECT_FALSE(isOpen("ratePanel"));
  EXPECT_FALSE(state()["buttons"].empty());
}

TEST_F(LevelEndTest, TheRatePromptComesBeforeTheBonusAndTheWinIsReported) {
  launchLevel(oneFight(1), 8);
  moveTo(1, 0);
  waitUntil(
      [this] {
        // Runs on each check while waiting, so the bonus must stay out of reach the whole time
        // before the prompt.
        EXPECT_FALSE(canTap("rewardCoinWinPanel"));
        return isOpen("ratePanel");
      },
      "the rate prompt");
  wait(1);
  std::vector<std::string> events;
  for (const Json& line : journal("analytics")) events.push_back(line.value("event", ""));
  EXPECT_THAT(events, testing::IsSupersetOf({"level_start", "level_end", "rate_show"}));
}

}  // namespace
