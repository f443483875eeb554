/*
 * Defines the loading and gameplay scenes. Level files are read during registration, not when the
 * gameplay scene opens.
 */
#include "scenes/Scenes.h"

#include "scenes/Gameplay.h"
#include "scenes/LoadingScreen.h"
#include "data/LevelLoader.h"
#include "engine/assets/Assets.h"

namespace scenes {
namespace {

using engine::Assets;

// A level file given in the options replaces the whole campaign with that one level; the
// challenges are unaffected.
game::ListLevelDataScriptable loadCampaign(const Options& options) {
  if (options.levelFile.empty()) return game::loadLevelFolder(Assets::path("levels/campaign"));
  return {{game::loadLevelFile(options.levelFile)}};
}

}  // namespace

void registerAll(const Options& options) {
  engine::Scenes::define({kFirstScene, {buildLoadingScreen}});
  engine::Scenes::define(
      gameplayScene({.campaign = loadCampaign(options),
                     .challenges = game::loadLevelFolder(Assets::path("levels/challenge")),
                     .developerKeys = options.developerKeys}));
}

}  // namespace scenes
