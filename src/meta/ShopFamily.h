#pragma once

#include "data/ServiceKeys.h"
#include "data/StaticVar.h"

#include <span>
#include <string_view>

namespace game {

/// What sets one kind of cosmetic apart from the others. Items go by their number.
struct ShopFamily {
  static const ShopFamily skin;
  static const ShopFamily head;
  static const ShopFamily costume;
  static const ShopFamily weapon;

  /// Starts the names of its id parameter, video placement and gem purchases in analytics.
  std::string_view word;
  std::span<const std::string_view> ids;
  std::span<const int> costs;
  int firstShown = 0;  ///< The item in the grid's first cell.
  StaticVar::keyDataSave ownedNode;
  StaticVar::keyDataSave chosenNode;
  std::string_view coinSource;
  LogEventKey usedEvent;
  LogEventKey unlockEvent;
};

/// How a locked item is had, in the order of the marks on a cell's locked panel.
enum class PriceKind { Coins, Video, Gems, LuckySpin, Prize, DailyReward };

struct Price {
  PriceKind kind = PriceKind::Coins;
  int amount = 0;  ///< Of coins or gems.

  static Price fromCost(int cost);
};

}  // namespace game
