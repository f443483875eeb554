#pragma once

#include "data/LevelData.h"
#include "engine/scene/Scenes.h"

namespace scenes {

struct GameplayDef {
  game::ListLevelDataScriptable campaign;
  game::ListLevelDataScriptable challenges;
  bool developerKeys = false;
};

/// The scene in which all of the game is played.
engine::SceneDef gameplayScene(GameplayDef def);

}  // namespace scenes
