#pragma once

#include "flow/PanelParts.h"

#include <array>
#include <vector>

// The pieces of the reward and offer panels that the game fills in, shows or flies prizes to.
namespace game {

/// The icons of a panel's two counters.
struct FlyTargets {
  ObjectRef coin;
  ObjectRef gem;
};

struct DailyRewardParts {
  struct Day {
    ObjectRef cell;
    ObjectRef claimableMark;
    ObjectRef claimedMark;
    std::vector<ObjectRef> rewards;  ///< Each has a pulse, which runs while the day is claimable.
  };

  std::vector<Day> days;  ///< Their cells are siblings, in this order.
  ObjectRef claimButton;
  ObjectRef claimX2Button;
  ObjectRef claimedTodayButton;
  FlyTargets counters;
};

struct RouletteParts {
  static constexpr int kCells = 50;
  static constexpr int kPrizeCell = 37;
  static constexpr float kSpinSeconds = 5;

  /// Once it is shown, it has kSpinSeconds to come to rest on the prize's cell.
  ObjectRef roulette;
  std::array<ObjectRef, kCells> cellIcons;
  ObjectRef prizeCell;
  ObjectRef wonMark;
  ObjectRef rewardPanel;
  ObjectRef rewardContent;  ///< Brings itself back to full size whenever it is shown.
  GiftSlot rewardSlot;
  ObjectRef doubleButton;
  FlyTargets counters;
};

struct KeyBoxParts {
  static constexpr int kChests = 9;

  struct Chest {
    ObjectRef closed;  ///< Holds the animator.
    ObjectRef content;
    GiftSlot slot;
    ObjectRef button;
  };

  std::array<Chest, kChests> chests;  ///< In the order of their roots among their siblings.
  FlyTargets counters;
};

struct WeaponOfferParts {
  struct Slot {
    ObjectRef icons;  ///< A child for each weapon: "Weapon_" and its id.
    Ref<Text> amountLabel;
    ObjectRef videoMark;
  };

  std::array<Slot, 2> slots;
  ObjectRef videoNote;
  ObjectRef hint;
};

}  // namespace game
