#pragma once

#include "level/Fighter.h"

namespace game {

/// An enemy, giant or not.
class EnemyCharacterScript final : public Fighter {
 public:
  StaticKeyEnum::EnemyCharacterId enemyCharacterId{};
  bool isBoss = false;

  std::string state(StaticKeyEnum::animationKeyEnemyChracter key) const;
  std::string idleState() const override;
  std::string attackState() const override;

  /// Counts the kill for the missions. `force` is an impulse. An enemy dies only once.
  void dead(Vec3 force);

 private:
  void whenStarted() override;
};

}  // namespace game
