/*
 * Builds the engine and the local services from the options and prepares one launch. The ad mode,
 * consent, device kind, scene list and preset preferences are set before the first scene is
 * loaded, so that scene starts with them in place.
 */
#include "app/Game.h"

#include "scenes/Scenes.h"
#include "engine/scene/Scenes.h"

namespace app {

Game::Game(const Options& options)
    : engine({.assets = options.assets,
              .prefsFile = options.dataFolder / "prefs.sqlite",
              .seed = options.seed,
              .date = options.date,
              .screenWidth = options.width,
              .screenHeight = options.height}),
      services({.dataFolder = options.dataFolder,
                .remoteConfig = options.remoteConfig,
                .logLinks = options.logLinks}) {
  setAdMode(options.ads);
  services.ads.consent.requiresConsent = options.requiresConsent;
  if (options.isIos) services.device.platformKind = platform::PlatformKind::IOS;
  scenes::registerAll({.levelFile = options.levelFile, .developerKeys = options.developerKeys});
  // Presets are stored in the order given, each as the type it was parsed to: an int or a string.
  for (const auto& [key, value] : options.presets) {
    if (const int* number = std::get_if<int>(&value)) {
      engine::prefs().setInt(key, *number);
    } else {
      engine::prefs().setString(key, std::get<std::string>(value));
    }
  }
  engine::Scenes::load(scenes::kFirstScene);
}

void Game::setInBackground(bool inBackground) {
  // Focus goes before the pause and comes back before the resume, as on a phone.
  engine.setFocused(!inBackground);
  engine.setPaused(inBackground);
}

}  // namespace app
