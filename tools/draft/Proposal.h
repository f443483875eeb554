#pragma once

#include "data/LevelData.h"
#include "engine/core/Random.h"

#include <optional>
#include <set>

// Proposes levels for a designer to choose from. A proposal follows an intended order of moves,
// with numbers that make that order work and most others fail; whether it is a good puzzle is for
// the solver and the designer to say.
namespace draft {

NAMED_ENUM(Idea, fight, multiply, trap, gate, hidden, rescue, treasure, giant, girls, chests);
/// What a level may hold besides its idea.
NAMED_ENUM(Extra, multiply, trap, gate, hidden, keybox, weapon, reward, adboard, pair);

struct Brief {
  Idea idea = Idea::fight;
  /// Of six levels each, from 1: later strips have more towers and larger numbers.
  int strip = 4;
  /// 0 lets the strip choose.
  int towers = 0;
  std::set<Extra> extras;
  game::StaticKeyEnum::TowerType towerType{};
  bool isShowPopupAds = false;
  /// Those that the game has figures for; every one when empty.
  std::vector<game::StaticKeyEnum::EnemyCharacterId> enemies;
  /// A challenge's own enemy, who stands on about half of the enemies' floors.
  std::optional<game::StaticKeyEnum::EnemyCharacterId> featured;
};

game::LevelDataScriptable propose(const Brief& brief, engine::RandomStream& dice);

}  // namespace draft
