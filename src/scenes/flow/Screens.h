#pragma once

#include "engine/scene/Node.h"

/// The screens on the way from the menu through a level. Each is a step of the gameplay scene: it
/// adds to the game's canvas and hands what it built to the gameplay controller.
namespace scenes {

inline constexpr const char* kGameCanvasName = "Canvas";

inline engine::Node gameCanvas(engine::Node scene) { return scene->findChild(kGameCanvasName); }

void buildMenu(engine::Node scene);
/// With the captions that end a level.
void buildLevelPanel(engine::Node scene);
/// The hints on the board, and their tips.
void buildTutorial(engine::Node scene);
void buildWinPanel(engine::Node scene);
void buildLosePanel(engine::Node scene);
void buildNetworkPopup(engine::Node scene);
void buildGiftPopup(engine::Node scene);
/// Gives the menu and the end panels their native ads. It comes after every panel that can cover
/// them.
void bindNativeAds(engine::Node scene);

}  // namespace scenes
