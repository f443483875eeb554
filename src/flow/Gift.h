#pragma once

#include "data/StaticVar.h"

#include <string>

namespace game {

/// Something to be won: an amount of coins or gems, or one item.
struct Gift {
  using Kind = StaticVar::keyDataSave;

  Kind kind = Kind::Coin;  ///< Coin, Diamond, Head, Skin, Costume or Weapon.
  std::string id;          ///< The item's name; empty for coins and gems.
  int amount = 1;

  bool isCurrency() const { return kind == Kind::Coin || kind == Kind::Diamond; }
  /// What a gift slot is told to show: the amount, or the item.
  std::string value() const { return isCurrency() ? std::to_string(amount) : id; }

  bool operator==(const Gift&) const = default;
};

}  // namespace game
