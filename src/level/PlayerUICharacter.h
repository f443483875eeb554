#pragma once

#include "level/AnimScript.h"
#include "level/Outfit.h"

namespace game {

/// The hero's preview in the menu and on panels.
class PlayerUICharacter final : public AnimScript, public Outfit {
 public:
  std::string defaultAnimOnEnable;
  ObjectRef modelPos;
  ObjectRef modelGameObject;
  Event<> eventEnable;

  void setSkin(std::string_view skinId);
  /// The saved skin.
  void setSkin();
  /// Dresses him as the save says.
  void resetSkinCharacter();

 private:
  void whenEnabled() override;
};

}  // namespace game
