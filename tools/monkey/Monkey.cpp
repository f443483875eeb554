/*
 * Plays the game at random through text commands to a driver, and checks the game's state after
 * each one. A weighted draw picks a habit, and the habits reach the game through one function that
 * records the line, runs it, adds up the time and then checks errors, save and balances. A broken
 * rule throws and so ends the run. A launch has to come before any act, since it makes the driver;
 * later launches reuse the same folder, so the save lives on between them.
 */
#include "monkey/Monkey.h"

#include "app/Observation.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace monkey {

using namespace engine;
namespace observe = app::observe;
using Json = nlohmann::ordered_json;

namespace {

constexpr double kPatience = 30;  // seconds
constexpr std::size_t kCommandsKept = 400;

void require(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

/// These stay within reach during a move, so they say nothing about whether the move will end.
bool isInLevelButton(const std::string& name) {
  return name == "backMenuIngame" || name == "rewardRestart" || name == "rewardPowerX2" ||
         name == "rewardSkip";
}

}  // namespace

void Monkey::play(double seconds) {
  relaunch();
  while (tally_.seconds < seconds) act();
  // Destroyed before the count is read, so that exceptions raised during shutdown are counted too.
  driver.reset();
  require(Errors::count() == 0, "an exception escaped while quitting");
}

void Monkey::act() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  // The weights add up to 1000, the range of the roll, so one habit is always chosen; keep the sum
  // when changing one. A roll of 700 falls to 450, 390, 60 and 10, then below zero at idle.
  static constexpr std::array<Habit, 11> kHabits{{{250, &Monkey::tap},
                                                  {60, &Monkey::doubleTap},
                                                  {330, &Monkey::drag},
                                                  {50, &Monkey::scribble},
                                                  {120, &Monkey::idle},
                                                  {20, &Monkey::leaveAndReturn},
                                                  {15, &Monkey::changeNetwork},
                                                  {15, &Monkey::changeAds},
                                                  {15, &Monkey::pressKey},
                                                  {3, &Monkey::relaunch},
                                                  {122, &Monkey::insistOnATurn}}};
  int roll = dice_.range(0, 1000);
  for (const Habit& habit : kHabits) {
    roll -= habit.weight;
    if (roll >= 0) continue;
    // A relaunch would replace the driver whose state is being followed, so the turn is spent
    // idling instead.
    if (habit.act == &Monkey::relaunch && staysLaunched) return idle();
    return (this->*habit.act)();
  }
}

void Monkey::tap() {
  const auto buttons = observe::buttons();
  if (buttons.empty()) return idle();
  const std::string name = pick(buttons).name;
  // Left to chance, it would hardly ever finish a level or a video.
  if (isInLevelButton(name) && chance(90)) return drag();
  if (name == "closeAd" && chance(70)) command("wait 3.5");
  command("tap " + name);
}

void Monkey::doubleTap() {
  const auto buttons = observe::buttons();
  if (buttons.empty()) return;
  // The position is kept for the whole burst of two to four taps, so later ones land on the same
  // spot even if the button has moved or gone.
  const auto [name, at] = pick(buttons);
  if (isInLevelButton(name) && chance(80)) return;
  for (int taps = dice_.range(2, 5); taps > 0; --taps) {
    // Commands count y from the opposite edge to button positions: on a screen 960 high, a button
    // at y 100 is pressed at 860.
    command(fmt::format("press {:.0f} {:.0f}", at.x, Screen::size().y - at.y));
    command("release");
    if (chance(50)) command(fmt::format("wait {:.2f}", dice_.range(0.f, 0.4f)));
  }
}

void Monkey::drag() {
  const Json level = observe::level();
  if (level.is_null()) return;
  const int tower = pick(level["pair"]).get<int>();
  const int floors = static_cast<int>(level["towers"][tower].size());
  command(fmt::format("drag {} {}", tower, dice_.range(0, floors)));
  if (chance(70)) insistOnATurn();
}

void Monkey::scribble() {
  for (int strokes = dice_.range(1, 8); strokes > 0; --strokes) {
    // Points may lie up to 40 beyond each edge. The verbs are drawn independently, so a move or a
    // release may come without a press.
    const int x = dice_.range(-40, Screen::width() + 40);
    const int y = dice_.range(-40, Screen::height() + 40);
    const std::string_view verb = pick(std::array{"press", "move", "release"});
    command(verb == "release" ? "release" : fmt::format("{} {} {}", verb, x, y));
  }
}

void Monkey::idle() {
  command(fmt::format("wait {:.2f}", dice_.range(0.f, chance(80) ? 0.5f : 5.f)));
}

void Monkey::leaveAndReturn() {
  command("pause");
  // Time in the background is not play.
  tally_.seconds += Time::realNow();
  command(fmt::format("wait {}", pick(std::array{0, 2, 200, 5000})));
  // Together with the addition before the wait, this cancels what the wait command itself adds. If
  // the clock goes from 100 to 5100, the tally gets +100, +5000 and -5100, which is nothing.
  tally_.seconds -= Time::realNow();
  command("resume");
}

void Monkey::changeNetwork() { command(chance(30) ? "offline" : "online"); }

void Monkey::changeAds() {
  command(fmt::format("ads {}", pick(std::array{"fill", "fill", "fill", "nofill", "showfail"})));
}

void Monkey::pressKey() {
  // Repeated letters are likelier: N comes up 3 times in 16, P once.
  const char key = pick(std::string_view("CCGGWWNNNMVIHLPR"));
  command(fmt::format("key {}", key));
  if (key != 'P') return;
  scribble();
  doubleTap();
  // An ad keeps keys from the game.
  while (Time::scale() == 0) {
    command(driver->game().isAdUp() ? "tap closeAd" : "key P");
    idle();
  }
}

void Monkey::relaunch() {
  std::vector<std::string> options;
  if (driver) {
    date_ = Time::unixTime() + pick(std::array{5, 3600, 86400, 86400, 3 * 86400, -86400});
    if (chance(50)) {
      // Read while the old driver still exists, as the preferences are reached through it. The
      // text is known to parse, because the check after each command requires it.
      Json save = Json::parse(prefs().getString("DataSave"));
      save["Level"] = dice_.range(0, 140);
      options = {"--set", "DataSave=" + save.dump(), "--set", "IsDoneTutorial=0"};
    }
    // Torn down here instead of by emplace below, so that an exception while quitting is caught
    // before the next launch begins.
    driver.reset();
    require(Errors::count() == 0, "an exception escaped while quitting");
  }
  options.insert(options.end(),
                 {"--data", folder_.path(), "--dev", "--seed", std::to_string(dice_.next()),
                  "--date", fmt::format("{:%FT%TZ}", fmt::gmtime(date_)), "--size",
                  pick(std::array{"540x960", "768x1024", "540x1260"})});
  options.insert(options.end(), options_.begin(), options_.end());
  // The launch options become the first entry of a fresh script, followed by the commands of this
  // launch.
  script_ = {fmt::format("{}", fmt::join(options, " "))};
  driver.emplace(app::parseOptions(app::Program::Driver, options));
  Log::setThreshold(Log::Level::Error);
  ++tally_.launches;
  // The new launch may have changed the save, so the first check after it takes the lowest allowed
  // balances anew.
  floors_.clear();
}

void Monkey::insistOnATurn() {
  // Lets go first, so that a press left held by an earlier habit does not block the player's turn.
  command("release");
  for (const double start = Time::realNow(); !canAct();) {
    require(Time::realNow() - start < kPatience, "the player has had nothing to do for 30 s");
    command("wait 0.25");
  }
}

bool Monkey::canAct() const {
  // Either the level takes input, or some button is up that is not among those always within reach
  // during a level.
  const Json level = observe::level();
  if (!level.is_null() && level["input"]) return true;
  return std::ranges::any_of(observe::buttons(),
                             [](const auto& button) { return !isInLevelButton(button.name); });
}

void Monkey::command(const std::string& line) {
  script_.push_back(line);
  // Drops the oldest command but spares entry 0, the launch options, without which the rest could
  // not be replayed. At most 401 entries remain.
  if (script_.size() > kCommandsKept + 1) script_.erase(script_.begin() + 1);
  const double before = Time::realNow();
  try {
    driver->execute(line);
  } catch (const app::CommandError&) {
    // A floor that is off screen, or a button that has just gone, is no fault of the game's.
  }
  tally_.seconds += Time::realNow() - before;
  ++tally_.commands;
  check();
}

void Monkey::check() {
  require(Errors::count() == 0, "an exception escaped");
  // Parsing without exceptions yields a value that is not an object when the text is bad, so the
  // next line reports it in its own words.
  const Json save = Json::parse(prefs().getString("DataSave"), nullptr, false);
  require(save.is_object(), "the save does not parse");
  // A balance that was stored negative, or as something else than a whole number, is left as it
  // is; but nothing may take a balance lower.
  const auto checkBalance = [this](const std::string& name, const Json& balance) {
    // A new entry starts empty and stays so if the first value is no whole number, which exempts
    // that balance until the next launch. A first value of 50 sets the floor to 0; a first value
    // of -3 sets it to -3, so -2 passes and -4 fails.
    const auto [floor, isFirstSight] = floors_.try_emplace(name);
    if (isFirstSight && balance.is_number_integer()) {
      floor->second = std::min<std::int64_t>(balance.get<std::int64_t>(), 0);
    }
    if (!floor->second) return;
    require(balance.is_number_integer(), "a balance is no longer a whole number");
    require(balance.get<std::int64_t>() >= *floor->second, "a balance went negative");
  };
  checkBalance("Coin", prefs().getInt("Coin"));
  for (const char* node : {"Diamond", "KeyBox", "Level"}) {
    // Has to precede the lookup, since indexing a const JSON object by a missing key is undefined.
    require(save.contains(node), "the save has lost a balance");
    checkBalance(node, save[node]);
  }

  const Json level = observe::level();
  const std::string outcome = level.is_null() ? "" : level["result"].dump();
  // Counts only a change of outcome, so a win that stays up over many commands adds one. Outside a
  // level the outcome is empty, which lets the next win count again.
  if (std::exchange(lastOutcome_, outcome) != outcome) {
    tally_.wins += outcome == "\"win\"";
    tally_.losses += outcome == "\"lose\"";
  }
  const bool isAdUp = driver->game().isAdUp();
  // Counts the moment an ad appears. The exchange stands on the left so that it runs each time;
  // after the &&, it would be skipped when no ad is up, and the next ad would be missed.
  tally_.ads += !std::exchange(wasAdUp_, isAdUp) && isAdUp;
}

}  // namespace monkey
