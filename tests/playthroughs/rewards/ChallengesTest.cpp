/*
 * Plays challenge levels, which run beside the campaign and must not move its saved level. The
 * setup swaps the list for three small challenges, reloads the panel and opens it. From there the
 * tests step through the list, or start the second challenge behind a video and win, restart or
 * lose it. The second is used because its index and rewards differ from those of the first, so a
 * mix-up would show.
 */
#include "data/LevelLoader.h"
#include "data/PrefabsList.h"
#include "flow/ChallengeController.h"
#include "playthroughs/rewards/RewardsTest.h"
#include "engine/assets/JsonReader.h"

namespace {

using namespace support::levels;

constexpr const char* kNext = "setNextLevelChallengeUI";
constexpr const char* kPrevious = "setPreviousLevelChallengeUI";

/// Three challenges, each won on its lower floor and then its upper one, and lost the other way.
class Challenges : public support::RewardsTest {
 protected:
  void SetUp() override {
    launchToMenu({{"Level", 7}, {"DailyRewardDayCount", 7}});
    auto& list = game::PrefabsList::instance->listLevelChallengeScriptable.levelDataScriptables;
    // The list has to be replaced before loadChallenge below, so that the panel is built from the
    // new entries.
    list.clear();
    for (int number = 1; const char* foe : {"Stick_Axe", "Stick_Mace", "Stick_Sword"}) {
      // Lower floor first, 5 beats 4 and the 9 then beats 8. Upper floor first, 5 loses to 8.
      Json level = facing(5, {enemy(4), enemy(8)});
      // The rewards grow with the number, to 11, 22 and 33 gems and 101, 202 and 303 coins, so an
      // amount tells which challenge it came from.
      level["challengeData"] = {
          {"enemyChallengeId", foe}, {"gemReward", 11 * number}, {"coinReward", 101 * number}};
      list.push_back(game::readLevel(engine::JsonReader::fromText(level.dump(), foe)));
      ++number;
    }
    panel().loadChallenge();
    tap("open:challengePanel");
    wait(0.5);
  }

  static game::ChallengeController& panel() { return *game::ChallengeController::instance; }
  static std::vector<std::string> shownIn(engine::ObjectRef parent) {
    std::vector<std::string> names;
    for (const auto child : parent->children()) {
      if (child->isActive()) names.push_back(child->name);
    }
    return names;
  }
  void playSecond() {
    tap(kNext);
    tapAndWatch("playChallengeLevel");
    expectSecondInPlay();
  }
  void expectSecondInPlay() {
    waitForPanel("ingamePanel");
    play("settle");
    EXPECT_EQ(level()["challenge"], true);
    // The index counts from zero within the challenge list, so the second is 1.
    EXPECT_EQ(level()["index"], 1);
  }
};

TEST_F(Challenges, ThePanelStepsThroughTheListAndStopsAtItsEnds) {
  EXPECT_FALSE(canTap(kPrevious));
  tap(kNext);
  EXPECT_TRUE(canTap(kPrevious));
  tap(kNext);
  EXPECT_FALSE(canTap(kNext));
  // Called directly because the button is out of reach by now. The panel has to stay on the third
  // challenge.
  panel().setNextLevelChallengeUI();
  for (const char* text : {"Challenge Level 3", "33", "303"}) EXPECT_TRUE(shows(text)) << text;
  EXPECT_THAT(shownIn(panel().enemyFigures), testing::ElementsAre("EnemyCharacter_Stick_Sword"));
  EXPECT_EQ(shownIn(panel().towerIcons).size(), 2);
  tap(kPrevious);
  EXPECT_TRUE(shows("Challenge Level 2"));
}

TEST_F(Challenges, AWinPaysItsRewardsAndLeavesTheCampaignAlone) {
  const int coinsBefore = coins();
  playSecond();
  EXPECT_FALSE(canTap("rewardSkip"));
  moveTo(1, 0);
  // Goes to the top floor that is left, whether or not the emptied one has sunk away.
  moveTo(1, floorCount(1) - 1);
  tap("collectWinPanel");
  waitForPanel("challengePanel");
  EXPECT_EQ(gems(), 22);
  EXPECT_EQ(coins() - coinsBefore, 202);
  EXPECT_EQ(save()["Level"], 7);
}

TEST_F(Challenges, RestartAndRetryPlayTheSameOneAndGivingUpLeadsToTheMenu) {
  playSecond();
  tapAndWatch("rewardRestart");
  expectSecondInPlay();
  // The upper enemy of 8 beats the hero's 5 at once, which is the quick way to lose.
  moveTo(1, 1);
  tapAndWatch("rewardRetryLosePanel");
  expectSecondInPlay();
  moveTo(1, 1);
  tap("nothankLosePanel");
  // Giving up goes to the menu, whereas collecting a win goes back to the challenge panel.
  waitForPanel("menuPanel");
  EXPECT_EQ(save()["Level"], 7);
}

}  // namespace
