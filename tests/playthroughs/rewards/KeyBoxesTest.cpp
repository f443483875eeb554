/*
 * Collects keys in levels and spends them on the nine chests of the key box panel. Gifts are drawn
 * when the panel is set up, so a test can read what a chest hides before opening it and compare
 * that with the change in coins or worn items. The third key brings up the panel on its own, and a
 * video buys three more keys once they are spent.
 */
#include "playthroughs/rewards/RewardsTest.h"

namespace {

using namespace support::levels;

using game::Gift;

class KeyBoxes : public support::RewardsTest {
 protected:
  int keys() const { return save()["KeyBox"]; }

  /// Opens a chest, and checks that it gives what it hid for exactly one key.
  void open(int chest) {
    // Gift, coins and keys are taken before the tap, since they are the baseline for the checks
    // after it.
    const Gift gift = game().giftKeyBoxData.at(chest);
    const int coinsBefore = coins();
    const int keysBefore = keys();
    const auto& chests = game().keyBoxParts.chests;
    // Buttons are numbered among those still active, so the chest's place shifts as others open.
    // With chests 0 and 2 open, chest 4 is earnKeyBox#2.
    const auto shutBefore = std::count_if(chests.begin(), chests.begin() + chest,
                                          [](auto& other) { return other.button->isActive(); });
    hammer(fmt::format("earnKeyBox#{}", shutBefore));
    wait(2);
    EXPECT_EQ(keys(), keysBefore - 1);
    EXPECT_EQ(coins() - coinsBefore, gift.isCurrency() ? gift.amount : 0);
    EXPECT_TRUE(gift.isCurrency() || wears(gift));
  }
};

TEST_F(KeyBoxes, ThreeKeysFromThreeLevelsOpenThreeChestsAndAVideoThreeMore) {
  launchLevel(facing(5, {key("KeyBox"), enemy(1)}), 4,
              remoteConfig({{"data_weapons_ads_panel", ""}, {"level_max_free_reward_win", 99}}));
  for (int found = 1; found <= 3; ++found) {
    // The key lies on the lowest floor and the enemy on the top one, so the key is picked up
    // before the win.
    moveTo(1, 0);
    moveTo(1, floorCount(1) - 1);
    waitUntil([&] { return keys() == found; }, "the key");
    if (found == 3) break;
    EXPECT_FALSE(isOpen("keyBoxPanel"));
    tap("rewardCoinWinPanel");
    waitForPanel("ingamePanel");
    play("settle");
  }
  waitForPanel("keyBoxPanel");

  const auto& hidden = game().giftKeyBoxData;
  ASSERT_EQ(std::ranges::count_if(hidden, &Gift::isCurrency), 8);
  // Starting at the only item makes sure that the first three openings cover both an item and
  // currency. The remainder wraps round the nine chests: from 8 they are 8, 0 and 1.
  const int item = std::ranges::find(hidden, false, &Gift::isCurrency) - hidden.begin();
  for (const int step : {0, 1, 2}) {
    // The panel cannot be closed while a key is left to spend.
    EXPECT_FALSE(canTap("close"));
    open((item + step) % 9);
  }
  const int coinsWithoutKeys = coins();
  // Without keys a chest may be tapped but gives nothing.
  tap("earnKeyBox#0");
  wait(2);
  EXPECT_EQ(coins(), coinsWithoutKeys);

  tapAndWatch("watchPlus3Key");
  EXPECT_EQ(keys(), 3);
  for (const int step : {3, 4, 5}) open((item + step) % 9);
  EXPECT_FALSE(canTap("watchPlus3Key"));
  tap("close");
  waitUntil([this] { return canTap("rewardCoinWinPanel"); }, "the win panel");
}

TEST_F(KeyBoxes, EachOpeningShutsTheChestsAgainAndHoldsOnlyCoinsWhenNoItemIsLeft) {
  launchToMenu({{"KeyBox", 3}});
  game().setKeyBoxPanel();
  open(0);
  ownEverything();
  game().setKeyBoxPanel();
  wait(0.5);
  // Index 8 exists only if nine buttons are active, so the chest opened above is shut again.
  EXPECT_TRUE(canTap("earnKeyBox#8"));
  for (const Gift& gift : game().giftKeyBoxData) {
    EXPECT_EQ(gift.kind, Gift::Kind::Coin);
    EXPECT_THAT(gift.amount, testing::AnyOf(50, 100, 150, 200));
  }
}

}  // namespace
