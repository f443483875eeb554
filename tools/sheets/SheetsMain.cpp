// Renders contact sheets of the characters with the game's own renderer.

#include "scenes/cast/Rigs.h"
#include "BossSheet.h"
#include "FigureSheets.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <functional>
#include <map>

namespace {

int run(int argc, char** argv) {
  std::filesystem::path folder;
  std::vector<std::string> chosen;
  std::string rig = scenes::heroRig;
  std::string filter;
  const std::map<std::string, std::function<sheets::Sheet()>> makers{
      {"cast", sheets::cast},
      {"outfits", sheets::outfits},
      {"items", sheets::items},
      {"states", [&] { return sheets::states(rig, filter); }},
      {"deaths", sheets::deaths},
      {"bossWon", [] { return sheets::bossFight(true); }},
      {"bossLost", [] { return sheets::bossFight(false); }},
  };

  CLI::App options("Renders contact sheets of the characters as PNG files.");
  options.add_option("folder", folder, "Where the sheets go")->required();
  options.add_option("sheets", chosen, "Which to render; all by default")
      ->check(CLI::IsMember(makers));
  options.add_option("--rig", rig, "Whose states the sheet 'states' shows")->capture_default_str();
  options.add_option("--only", filter, "Only the states whose names hold this text, as Attack");
  CLI11_PARSE(options, argc, argv);

  std::filesystem::create_directories(folder);
  for (const auto& [name, make] : makers) {
    if (chosen.empty() || std::ranges::count(chosen, name)) make().save(folder / (name + ".png"));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
