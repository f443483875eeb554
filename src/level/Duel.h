#pragma once

#include "level/LoadMapController.h"

namespace game {

/// The blows that the hero and an enemy, giant or not, deal each other. Each strike lasts as long
/// as its clip, and its hits land on the clip's events. It is passed by value, as sequences need.
struct Duel {
  enum class Blow { Wounds, Kills };

  LoadMapController::Hero hero;
  LoadMapController::Enemy enemy;

  /// A kill also gives the hero the enemy's number.
  static Sequence heroStrikes(Duel duel, Blow last);
  static Sequence enemyStrikes(Duel duel, Blow last);
};

}  // namespace game
