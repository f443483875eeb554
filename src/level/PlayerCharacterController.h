#pragma once

#include "level/Fighter.h"
#include "level/Outfit.h"

namespace game {

/// The hero in a level.
class PlayerCharacterController final : public Fighter, public Outfit {
 public:
  ObjectRef floorCurrent;  ///< The floor object that he stands on.
  std::string skinChoose;

  std::string idleState() const override { return weaponIdleState(); }
  std::string attackState() const override;
  /// The reaction to a blow at that height.
  static std::string hitState(std::string_view height);

  /// His number takes the colour too.
  void setSkin(std::string_view skinId);
  /// Dresses him as the save says, weapon included.
  void resetSkinCharacter();

  /// `force` is an impulse. He dies only once.
  void dead(Vec3 force);

 private:
  void whenStarted() override;
  void dropWeapons();
};

}  // namespace game
