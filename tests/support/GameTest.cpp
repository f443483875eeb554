/*
 * Plays the whole game through a driver: commands and waits advance it frame by frame, while
 * queries read the observed screen, the saved preferences or the journals. Launching is layered: a
 * level launch adds its level file and remote values to a menu launch, which adds saved values and
 * hands the list to the plain launch. The launches of one test share a data folder, so a save
 * carries over from one to the next.
 */
#include "support/GameTest.h"

#include "support/Journals.h"
#include "app/Observation.h"
#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <iostream>

namespace support {

using namespace engine;
namespace observe = app::observe;

namespace {

bool holds(const std::vector<std::string>& all, const std::string& one) {
  return std::ranges::find(all, one) != all.end();
}

// Doubles as the test of whether a button can be tapped: one that is not reported as reachable has
// no place.
std::optional<Vec2> placeOf(const std::string& button) {
  for (const auto& reachable : observe::buttons()) {
    if (reachable.name == button) return reachable.screenPosition;
  }
  return std::nullopt;
}

}  // namespace

GameTest::~GameTest() {
  // Printed before quitting, since the state can be read only from a live driver.
  if (driver && HasFailure()) std::cerr << "The state at the end: " << state() << '\n';
  quit();
  EXPECT_EQ(errors_, expectedErrors) << "exceptions that escaped a sequence or a callback";
}

void GameTest::launch(Arguments arguments) {
  quit();
  // The defaults go in front of the caller's arguments, so that a `--date` of the caller's comes
  // later and can take over.
  arguments.insert(arguments.begin(),
                   {"--data", folder.path() / "data", "--date", "2026-01-31T12:00:00Z"});
  driver.emplace(app::parseOptions(app::Program::Driver, std::move(arguments)));
  Log::setThreshold(Log::Level::Warning);
}

void GameTest::launchToMenu(const Json& save, Arguments arguments) {
  arguments.insert(arguments.end(), {"--set", "IsDoneTutorial=0"});
  if (!save.empty()) arguments.insert(arguments.end(), {"--set", "DataSave=" + save.dump()});
  launch(std::move(arguments));
  // Either may come first; waiting for the scene alone could time out if an ad held it back.
  waitUntil([this] { return isAdUp() || Scenes::activeName() == "Gameplay"; }, "the game to load");
  if (isAdUp()) tap("closeAd");
  // The menu panel can count as open while the loading panel is still over it, so both are
  // checked.
  waitUntil([this] { return isOpen("menuPanel") && !isOpen("loadingScenePanel"); }, "the menu");
  if (isOpen("dailyRewardPanel")) tap("close");
  waitUntil([this] { return canTap("tapPlay") && !isOpen("dailyRewardPanel"); }, "the play button");
}

void GameTest::launchLevel(const Json& level, int index, Arguments arguments) {
  arguments.insert(arguments.end(), {"--level", folder.write("level.json", level.dump())});
  const Arguments noOffers = remoteConfig({{"data_weapons_ads_panel", ""}});
  // A caller that brings remote values of its own gets exactly those, without the change to the
  // offers.
  if (!holds(arguments, "--remote-config")) {
    arguments.insert(arguments.end(), noOffers.begin(), noOffers.end());
  }
  launchToMenu({{"Level", index}}, std::move(arguments));
  tap("tapPlay");
  play("settle");
}

void GameTest::quit() {
  if (!driver) return;
  driver.reset();
  // The total outlives the driver, so a test that launches several times answers for the errors of
  // all its runs.
  errors_ += Errors::count();
}

GameTest::Arguments GameTest::remoteConfig(const Json& overrides) const {
  Json values = Json::parse(Assets::read("services/remote-config.json"));
  // Replaces whole top-level values: an override that is an object takes the place of the old
  // object and is not merged into it.
  values.update(overrides);
  const std::string text = values.dump();
  // Naming the file by a hash of its text gives different overrides different files, so arguments
  // made earlier in a test stay valid when others are made later.
  const std::string name = fmt::format("remote-{}.json", std::hash<std::string>()(text));
  return {"--remote-config", folder.write(name, text)};
}

void GameTest::wait(double seconds) { play(fmt::format("wait {}", seconds)); }

void GameTest::waitUntil(const std::function<bool()>& condition, const std::string& what,
                         double limit) {
  for (int left = static_cast<int>(limit * app::Driver::framesPerSecond); !condition(); --left) {
    // Throwing, unlike a failed expectation, also leaves the calling helper, so no further command
    // runs on a game in an unexpected state.
    if (left == 0) throw std::runtime_error(fmt::format("waited {} s for {}", limit, what));
    driver->frame();
  }
}

void GameTest::waitForPanel(const std::string& panel) {
  waitUntil([&] { return isOpen(panel); }, panel);
}

void GameTest::tap(const std::string& button) {
  std::optional<Vec2> last;
  const auto isAtRest = [&] {
    // Stores the present place and takes back the one from the check before. The first check has
    // nothing to compare with, so at least one frame passes, and a button that disappears starts
    // the comparison over. A shift from 100 to 101.5 between two checks counts as rest, one from
    // 100 to 102 does not.
    const std::optional<Vec2> before = std::exchange(last, placeOf(button));
    return before && last && glm::distance(*before, *last) < 2;
  };
  waitUntil(isAtRest, "the button " + button);
  play("tap " + button);
}

void GameTest::moveTo(int tower, int floor) {
  play(fmt::format("drag {} {}", tower, floor));
  play("settle");
}

void GameTest::watchAd() {
  waitUntil([this] { return isAdUp(); }, "an ad");
  wait(3.5);
  tap("closeAd");
}

GameTest::Json GameTest::level() const { return observe::level(); }
GameTest::Json GameTest::save() const { return Json::parse(prefs().getString("DataSave")); }
int GameTest::coins() const { return prefs().getInt("Coin"); }
bool GameTest::isOpen(const std::string& panel) const { return holds(observe::panels(), panel); }
bool GameTest::canTap(const std::string& button) const { return placeOf(button).has_value(); }
bool GameTest::shows(const std::string& text) const { return holds(observe::texts(), text); }
// Valid only between a launch and a quit, since it goes through the driver.
bool GameTest::isAdUp() const { return driver->game().isAdUp(); }

std::vector<GameTest::Json> GameTest::journal(const std::string& name) const {
  std::vector<Json> lines;
  for (const std::string& line : readJournal(folder.path() / "data" / (name + ".jsonl"))) {
    lines.push_back(Json::parse(line));
  }
  return lines;
}

}  // namespace support
