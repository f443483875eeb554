#pragma once

#include "engine/scene/Node.h"

namespace game {
class UIController;
}

/// Each adds to the shell's canvas and hands what it built to the shell.
namespace scenes {

void addSettingsPanel(engine::Node canvas, game::UIController& shell);
void addRatePrompt(engine::Node canvas, game::UIController& shell);
void addRewardPopups(engine::Node canvas, game::UIController& shell);
void addNotices(engine::Node canvas, game::UIController& shell);

}  // namespace scenes
