/*
 * Launches the game in a Driver with a prepared save, level and remote configuration, then steers
 * it by what it shows. `arguments` writes the input files and returns the options, from which the
 * constructor creates the driver. The steps towards the menu and the level run frames until a
 * panel or button appears, and only then send the next command. Each step relies on the state the
 * one before it left, so their order matters.
 */
#include "Session.h"

#include "app/Observation.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace bench {
namespace {

using Json = nlohmann::ordered_json;
namespace observe = app::observe;

constexpr int framesPerSecond = app::Driver::framesPerSecond;
// Counted in frames of the driver, not by the wall clock, so a slow machine does not run out of
// time sooner.
constexpr int waitLimit = 60;  // seconds

Json floorOf(const Json& slots) {
  // An explicit array, so that a floor without slots gives [] and not null.
  Json entries = Json::array();
  for (const auto& [position, object] : slots.items()) {
    entries.push_back({{"posType", position}, {"posDataObject", object}});
  }
  return {{"isShowStart", true}, {"floorPosDatas", entries}};
}

Json enemy(int value, const char* id) {
  return {{"objectType", "EnemyCharacter"}, {"enemyCharacterId", id}, {"value", value}};
}

/// Every enemy is weaker than the hero, so that each fight is won.
Json crowded() {
  Json towers = Json::array();
  towers.push_back(
      {{"floorDatas",
        {floorOf({{"PosLeft", {{"objectType", "PlayerCharacter"}, {"value", 900}}}})}}});
  constexpr int towerCount = 8;
  // Tower 0 is the hero's, added above, so the enemies start at 1.
  for (int tower = 1; tower < towerCount; ++tower) {
    Json floors = Json::array();
    const int floorCount = tower + 1 == towerCount ? 5 : 4;
    for (int floor = 0; floor < floorCount; ++floor) {
      // Values run from 10 on the first floor of tower 1 to 74 on the top floor of tower 7. The
      // second enemy has one more, so the strongest is 75 against the hero's 900.
      const int value = tower * 10 + floor;
      floors.push_back(floorOf(Json::object({
          {"PosCenter",
           {{"objectType", "BuffItem"},
            {"buffItemId", "Thunder"},
            {"prefixChar", "+"},
            {"value", 2}}},
          {"PosRight", enemy(value, "Stick_Sword")},
          {"PosLastRight", enemy(value + 1, "Stick_Hammer")},
      })));
    }
    towers.push_back({{"floorDatas", floors}});
  }
  return {
      {"typeLevelTargetWin", "KillAllEnemies"}, {"towerType", "Castle"}, {"towerDatas", towers}};
}

// Found beside the executable, so the working directory does not matter.
std::filesystem::path builtAssets() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace

std::vector<std::string> Session::arguments(const Def& def, const std::filesystem::path& folder) {
  // The date and the starting save are fixed, so that every launch begins from the same state.
  std::vector<std::string> arguments{
      "--data", folder / "data",    "--date", "2026-01-31T12:00:00Z",
      "--set",  "IsDoneTutorial=0", "--set",  R"(DataSave={"Level":6})"};
  if (def.level == crowdedLevel) {
    const auto file = folder / "crowded.json";
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before anyone is told to read it.
    std::ofstream(file) << crowded().dump();
    arguments.insert(arguments.end(), {"--level", file});
  } else if (!def.level.empty()) {
    arguments.insert(arguments.end(), {"--level", builtAssets() / def.level});
  }
  // Offers before a level would stand between the play button and the board.
  Json remote = Json::parse(std::ifstream(builtAssets() / "services/remote-config.json"));
  remote["data_weapons_ads_panel"] = "";
  const auto remoteFile = folder / "remote.json";
  std::ofstream(remoteFile) << remote.dump();
  arguments.insert(arguments.end(), {"--remote-config", remoteFile});
  if (def.draws) arguments.emplace_back("--draw");
  return arguments;
}

Session::Session(const Def& def) {
  engine::Log::setThreshold(engine::Log::Level::Warning);
  driver_.emplace(app::parseOptions(app::Program::Driver, arguments(def, folder_.path())));
  // Set again in case the launch changed the threshold; the first call covers the launch's own
  // messages.
  engine::Log::setThreshold(engine::Log::Level::Warning);
}

void Session::toMenu() {
  // Either outcome ends the wait, because the opening ad need not appear.
  runUntil(
      [this] { return driver_->game().isAdUp() || engine::Scenes::activeName() == "Gameplay"; },
      "the game to load");
  if (driver_->game().isAdUp()) tap("closeAd");
  runUntil([this] { return isOpen("menuPanel") && !isOpen("loadingScenePanel"); }, "the menu");
  if (isOpen("dailyRewardPanel")) tap("close");
  // Checked afresh, since the closed panel may take some frames to go and the play button to
  // become available.
  runUntil([this] { return canTap("tapPlay") && !isOpen("dailyRewardPanel"); }, "the menu to rest");
  run(1);
}

void Session::toLevel() {
  toMenu();
  tap("tapPlay");
  settle();
  run(1);
}

void Session::startFight() { driver_->execute("drag 1 0"); }

void Session::tap(const std::string& button) {
  runUntil([&] { return canTap(button); }, "the button " + button);
  driver_->execute("tap " + button);
}

void Session::run(double seconds) {
  // The product is cut to whole frames, and zero or less runs none.
  for (int left = static_cast<int>(seconds * framesPerSecond); left > 0; --left) driver_->frame();
}

bool Session::takesInput() const { return observe::levelTakesInputOrIsOver(); }

bool Session::isOpen(const std::string& panel) const {
  return std::ranges::count(observe::panels(), panel) > 0;
}

bool Session::canTap(const std::string& button) const {
  return std::ranges::count(observe::buttons(), button, &observe::NamedButton::name) > 0;
}

void Session::runUntil(const std::function<bool()>& condition, const std::string& what) {
  // The condition is tested before each frame, so one that already holds costs no frame, and it
  // gets a last test after the final frame before the throw.
  for (int left = waitLimit * framesPerSecond; !condition(); --left) {
    if (left == 0) throw std::runtime_error(fmt::format("waited {} s for {}", waitLimit, what));
    driver_->frame();
  }
}

}  // namespace bench
