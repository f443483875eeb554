#pragma once

#include "platform/local/AdMode.h"
#include "engine/prefs/Prefs.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

enum class Program { Window, Driver };

/// How a launch is set up. docs/driver.md describes each option.
struct Options {
  std::filesystem::path dataFolder;
  std::vector<std::pair<std::string, engine::PrefValue>> presets;
  std::filesystem::path levelFile;
  std::filesystem::path assets;  // empty for the folder beside the program
  std::uint64_t seed = 1;
  std::optional<std::int64_t> date;  // Unix time
  int width = 540;
  int height = 960;
  platform::AdMode ads = platform::AdMode::fill;
  std::string remoteConfig;
  bool isIos = false;
  bool requiresConsent = false;
  bool developerKeys = false;
  bool drawEveryFrame = false;
  bool logLinks = true;
};

/// The command line asked for help or was wrong; what there is to say has been printed.
struct EarlyExit {
  int status = 0;
};

/// `arguments` are those after the program's name. Throws EarlyExit.
Options parseOptions(Program program, std::vector<std::string> arguments);

}  // namespace app
