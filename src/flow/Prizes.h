#pragma once

#include "flow/FlyDef.h"
#include "flow/Gift.h"
#include "flow/RewardParts.h"

#include <vector>

// What the daily reward, the roulette and the chests give away.
namespace game {

inline constexpr int kDailyRewardDays = 7;

/// What a day of the daily reward gives, counting from 0. Nothing outside the week.
std::vector<Gift> dailyGifts(int day);

/// From `least` to `most`, both included.
struct PrizeRange {
  int least;
  int most;
};

inline constexpr PrizeRange kRouletteCoins{100, 199};
inline constexpr PrizeRange kRouletteGems{5, 9};

/// Twice the coins or gems. An item stays one item.
Gift doubled(Gift gift);

/// Unlocks an item, or flies coins or gems to their counter. `fly` says where they start and how
/// they travel; the amount, the seeds and the target follow from the gift.
void grantPrize(const Gift& gift, const FlyTargets& counters, FlyDef fly);

}  // namespace game
