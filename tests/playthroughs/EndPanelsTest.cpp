/*
 * Plays levels to their end and checks what the win and lose panels pay, save and lead to. A test
 * launches a short duel at a chosen level index, fights until a panel opens, taps its buttons and
 * then reads coins, save data and the next level. Several of them aim at the moments when a reward
 * could be paid twice or lost: repeated taps, a video in between, or a quit while coins are still
 * flying.
 */
#include "support/FlowTest.h"
#include "flow/GameplayController.h"
#include "ui/UIController.h"
#include "engine/draw/Text.h"

namespace {

using game::GameplayController;

class EndPanelsTest : public support::FlowTest {
 protected:
  // Level indexes count from 0. At this one the bonus is paid without a video, while at the other
  // it costs one.
  static constexpr int kFreeBonusLevel = 1;
  static constexpr int kVideoBonusLevel = 12;

  // Read after the bonus button has been tapped, when the arrow has stopped and the label no
  // longer changes.
  static int offeredBonus() {
    return std::stoi(GameplayController::instance->winParts.bonusLabel->text());
  }
  static float arrowX() { return GameplayController::instance->winParts.arrow->position().x; }
};

TEST_F(EndPanelsTest, TheBonusPaysOnceHoweverOftenItIsTappedAndTheNextBoardStays) {
  launchLevel(duel(1), kFreeBonusLevel);
  fightUntil("winPanel");
  tap("rewardCoinWinPanel");
  const int bonus = offeredBonus();
  // Keeps tapping every 0.02 seconds for as long as the panel is open, to catch a second payment
  // or a second step to the next level.
  while (isOpen("winPanel")) {
    if (canTap("rewardCoinWinPanel")) play("tap rewardCoinWinPanel");
    wait(0.02);
  }
  wait(5);
  EXPECT_EQ(coins(), bonus);
  // One level further and no more, in play and in the save.
  EXPECT_EQ(level()["index"], kFreeBonusLevel + 1);
  EXPECT_EQ(save()["Level"], kFreeBonusLevel + 1);

  fightUntil("winPanel");
  const float opening = arrowX();
  wait(0.3);
  EXPECT_NE(arrowX(), opening) << "the arrow swings again at the next win";
  tap("rewardCoinWinPanel");
  const int secondBonus = offeredBonus();
  wait(3);
  EXPECT_EQ(coins(), bonus + secondBonus);
}

TEST_F(EndPanelsTest, AKeyIsSavedBeforeThePanelCanBeLeft) {
  using namespace support::levels;
  launchLevel(levelOf("KillAllEnemies",
                      {{floorOf({hero(5)})}, {floorOf({enemy(1)}), floorOf({key("KeyBox")})}}),
              4);
  // The key has to be fetched first, because beating the only enemy ends the level.
  moveTo(1, 1);
  fightUntil("winPanel");
  // The save is read as soon as the button can be tapped, the earliest moment at which the player
  // could leave.
  waitUntil([this] { return canTap("rewardCoinWinPanel"); }, "the bonus button");
  EXPECT_EQ(save()["KeyBox"], 1);
}

TEST_F(EndPanelsTest, ALaterBonusCostsAVideoAndShutsOutCollecting) {
  launchLevel(duel(1), kVideoBonusLevel);
  fightUntil("winPanel");
  waitUntil([this] { return canTap("collectWinPanel"); }, "the collect button");
  tap("rewardCoinWinPanel");
  const int bonus = offeredBonus();
  watchAd();
  wait(0.2);
  // Calls the handler directly, so that it is tested even if the button itself can no longer be
  // tapped.
  GameplayController::instance->collectWinPanel();
  waitForLevel(kVideoBonusLevel + 1);
  // The bonus alone, without the 100 for collecting on top.
  EXPECT_EQ(coins(), bonus);
}

TEST_F(EndPanelsTest, WithoutAVideoCollectingIsTheWayOut) {
  launchLevel(duel(1), kVideoBonusLevel, {"--ads", "nofill"});
  fightUntil("winPanel");
  tap("rewardCoinWinPanel");
  const float stopped = arrowX();
  wait(3);
  // With no video to be had the arrow stays where the tap stopped it, and collecting still works.
  EXPECT_EQ(arrowX(), stopped);
  EXPECT_TRUE(shows("Collect 100"));
  tap("collectWinPanel");
  waitForLevel(kVideoBonusLevel + 1);
  EXPECT_EQ(coins(), 100);
}

TEST_F(EndPanelsTest, CollectingShowsAnInterstitialWhenRemoteConfigAsks) {
  launchLevel(duel(1), kVideoBonusLevel, withEagerInterstitials({{"ads_type2", "ads_type2"}}));
  // Plays the one drag by hand, since an ad comes up before the win panel and has to be closed.
  play("drag 1 0");
  tap("closeAd");
  waitForPanel("winPanel");
  wait(10);
  tap("collectWinPanel");
  wait(3);
  EXPECT_EQ(state()["ad"], "Interstitial");
  // The coins are paid only after the ad is closed.
  EXPECT_EQ(coins(), 0);
  tap("closeAd");
  waitForLevel(kVideoBonusLevel + 1);
  EXPECT_EQ(coins(), 100);
}

TEST_F(EndPanelsTest, CoinsInTheAirAreKeptWhenTheGameQuitsOrReloads) {
  launchLevel(duel(1), kVideoBonusLevel);
  fightUntil("winPanel");
  tap("collectWinPanel");
  waitUntil([this] { return coins() > 0; }, "the first coin");
  // Makes sure that some coins are still in flight when the game is left. Otherwise the test would
  // prove nothing.
  ASSERT_LT(coins(), 100);
  launchToMenu();
  EXPECT_EQ(coins(), 100);

  GameplayController& game = *GameplayController::instance;
  game.diamondFlyEffect(
      {.amount = 7, .countSeed = 3, .startTransform = game.menuPanel, .targetFly = game.menuPanel});
  // Reloads the scene while the seven diamonds are in the air.
  game::UIController::instance->reset("Gameplay");
  wait(3);
  // The first launch, the launch to the menu and the reload each count as a session.
  EXPECT_EQ(save()["SessionOpen"], 3);
  EXPECT_EQ(save()["Diamond"], 7);
}

TEST_F(EndPanelsTest, ALossOffersTheSameLevelTheNextOneOrTheMenu) {
  // The enemy is too strong for the hero, so each fight here ends in a loss. Index 4 is shown to
  // the player as level 5.
  launchLevel(duel(9), 4);
  fightUntil("losePanel");
  EXPECT_TRUE(shows("LEVEL 5"));
  tap("nothankLosePanel");
  waitForLevel(4);

  fightUntil("losePanel");
  tap("rewardSkipLosePanel");
  watchAd();
  waitForLevel(5);
  // Skipping moves the save on as a win would.
  EXPECT_EQ(save()["Level"], 5);
  EXPECT_EQ(save()["Diamond"], 1);
  EXPECT_EQ(eventCount("earn_virtual_currency"), 1);

  fightUntil("losePanel");
  tap("backMenuLosePanel");
  wait(5);
  EXPECT_EQ(state()["panels"], Json({"menuPanel"}));
}

}  // namespace
