/*
 * Spins the prize roulette for videos and checks the payout, the odds and the recovery from a
 * failed spin. The weights for coins, gems and items are open to the tests, so a prize can be
 * forced by leaving a single weight above zero. Drawing builds a strip of fifty gifts and stores
 * the winner on the controller; the animation then brings that cell to the middle of the screen,
 * where it can be claimed plainly or doubled by a video.
 */
#include "playthroughs/rewards/RewardsTest.h"

#include <set>

namespace {

using game::Gift;

class PrizeRoulette : public support::RewardsTest {
 protected:
  void SetUp() override {
    launchToMenu();
    tap("open:gachaPanel");
  }

  /// Spins with these weights of coins, gems and an item.
  Gift spin(std::array<int, 3> weights) {
    game().rateGiftGacha = weights;
    tapAndWatch("rewardWatchGacha");
    EXPECT_TRUE(state()["buttons"].empty());
    waitUntil([this] { return canTap("claimGacha"); }, "the prize");
    // The pointer is in the middle of the screen.
    EXPECT_NEAR(game().rouletteParts.prizeCell->position().x, 0, 0.01);
    return game().giftGachaReward;
  }
  void waitForNextSpin() {
    // Both buttons must be back, since the blocker covers the closing button too.
    waitUntil([this] { return canTap("rewardWatchGacha") && canTap("close"); }, "the next spin");
  }
};

TEST_F(PrizeRoulette, PaysCoinsPlainlyGemsDoubledAndAnItem) {
  const int coinsBefore = coins();
  const Gift coinPrize = spin({1, 0, 0});
  EXPECT_TRUE(shows(std::to_string(coinPrize.amount)));
  hammer("claimGacha");
  game().claimGacha();
  waitForNextSpin();
  // Claims after the first, whether at once or when the next spin is ready, must pay nothing.
  game().claimGacha();
  wait(2);
  EXPECT_EQ(coins() - coinsBefore, coinPrize.amount);

  const Gift gemPrize = spin({0, 1, 0});
  tapAndWatch("claimRewardX2Gacha");
  waitForNextSpin();
  // The save starts without gems, so the total is the doubled prize.
  EXPECT_EQ(gems(), 2 * gemPrize.amount);

  const Gift item = spin({0, 0, 1});
  // An item cannot be doubled, so it is offered with the plain claim alone.
  EXPECT_FALSE(canTap("claimRewardX2Gacha"));
  EXPECT_TRUE(std::ranges::any_of(game().rouletteParts.prizeCell->hierarchy(),
                                  [&](auto shown) { return shown->name.ends_with(item.id); }));
  tap("claimGacha");
  waitForNextSpin();
  EXPECT_TRUE(wears(item));
}

TEST_F(PrizeRoulette, DrawsKeepToTheirOddsAndNoItemGoesPastTwice) {
  constexpr int kDraws = 1300;
  std::map<Gift::Kind, int> prizes;
  for (int i = 0; i < kDraws; ++i) {
    std::vector<Gift> strip = game().getListGiftGacha();
    const Gift prize = game().giftGachaReward;
    ASSERT_EQ(strip.size(), 50);
    // The winner sits at index 37 of the strip, where the pointer will stop.
    ASSERT_EQ(strip[37], prize);
    ++prizes[prize.kind];
    ASSERT_TRUE(prize.kind != Gift::Kind::Coin || (prize.amount >= 100 && prize.amount <= 199));
    ASSERT_TRUE(prize.kind != Gift::Kind::Diamond || (prize.amount >= 5 && prize.amount <= 9));

    // With the prize taken out, the other 49 gifts may not repeat an item. Currency may repeat, as
    // there are more cells than kinds of it.
    strip.erase(strip.begin() + 37);
    std::set<std::pair<Gift::Kind, std::string>> items;
    for (const Gift& gift : strip) {
      ASSERT_TRUE(gift.isCurrency() || items.emplace(gift.kind, gift.id).second) << gift.id;
    }
  }
  // About 400 coins and 800 gems leave some 100 of the 1300 draws for items. A margin of 60 is
  // over three standard deviations (roughly 17), so chance seldom breaks it.
  EXPECT_NEAR(prizes[Gift::Kind::Coin], 400, 60);
  EXPECT_NEAR(prizes[Gift::Kind::Diamond], 800, 60);
  EXPECT_EQ(prizes[Gift::Kind::Skin], 0);
}

TEST_F(PrizeRoulette, WithNoItemLeftItGivesGemsInstead) {
  ownEverything();
  game().rateGiftGacha = {0, 0, 1};
  EXPECT_TRUE(std::ranges::all_of(game().getListGiftGacha(), &Gift::isCurrency));
  EXPECT_EQ(game().giftGachaReward.kind, Gift::Kind::Diamond);
}

TEST_F(PrizeRoulette, ASpinThatBreaksLowersItsBlocker) {
  // The missing mark makes the spin fail halfway. The blocker must still come down, or the player
  // would be locked in the panel.
  game().rouletteParts.wonMark = nullptr;
  expectedErrors = 1;
  tapAndWatch("rewardWatchGacha");
  EXPECT_TRUE(canTap("close"));
}

}  // namespace
