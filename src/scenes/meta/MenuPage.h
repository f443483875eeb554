#pragma once

#include "scenes/kit/Kit.h"

#include <string>

namespace scenes {

struct MenuPageDef {
  std::string name;  ///< Of the field that holds the page.
  std::string title;
  Action onClose;
  /// On the menu. Without a name and an action of its own, it only opens the page.
  kit::ButtonDef button;
};

struct MenuPage {
  Node root;
  Node body;  ///< What the heading and the banner leave free: at least 540 × 716.
  kit::Wallet wallet;
  Node menuButton;
};

/// A full-screen page with the player's wallet, and the button on the menu that leads to it.
MenuPage addMenuPage(Node scene, MenuPageDef def);

}  // namespace scenes
