/*
 * Shows the hero's saved look in a preview. Dressing him also stores the idle state of the saved
 * weapon, which is then played again whenever the preview is enabled.
 */
#include "level/PlayerUICharacter.h"

#include "data/SaveGame.h"
#include "engine/core/Color.h"

namespace game {

void PlayerUICharacter::whenEnabled() {
  eventEnable();
  if (!defaultAnimOnEnable.empty()) setAnim({.nameAnimation = defaultAnimOnEnable});
}

void PlayerUICharacter::setSkin(std::string_view skinId) { paintSkin(object(), skinId); }

void PlayerUICharacter::setSkin() { setSkin(savedSkin()); }

void PlayerUICharacter::resetSkinCharacter() {
  // Without a save there is nothing to read the choices from, so the preview stays as it is.
  if (!SaveGame::instance) return;
  wearSavedItems();
  defaultAnimOnEnable = weaponIdleState();
  setAnim({.nameAnimation = defaultAnimOnEnable, .loop = true});
  setSkin();
}

}  // namespace game
