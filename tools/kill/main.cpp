// outnumber-kill FIRST_ROUND LAST_ROUND
//
// Kills the driver with SIGKILL at a random moment while it plays and saves, as a phone kills a
// game in the background, once a round, and then checks the save: every write that had returned is
// there, nothing was set aside as damaged, and the game starts again on it. The rounds share one
// save, which grows as they play. Each round first rehearses its commands in this process, on a
// copy of the save, to learn what the save holds after each of them; the driver plays the same
// run from the same seed and commands.

#include "app/Driver.h"
#include "app/Numbers.h"
#include "app/Observation.h"
#include "app/TempFolder.h"
#include "kill/Child.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/prefs/Prefs.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using namespace engine;
namespace fs = std::filesystem;
namespace observe = app::observe;
using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;
using Arguments = std::vector<std::string>;

constexpr auto kPatience = std::chrono::seconds(60);
constexpr int kLongestRun = 900;  // commands
constexpr std::int64_t kFirstDate = 1769860800;

/// A command and the preferences just after it.
struct Step {
  std::string command;
  Json prefs;
  double seconds = 0;  // of real time that it took
  bool isOneFrame = false;
};

struct Tally {
  int rounds = 0;
  int duringLaunch = 0;
  int beforeAnswer = 0;  // the killed command never answered
  int duringSave = 0;    // the killed command changed the save, and never answered
  long commands = 0;
};

struct Fault final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class... Values>
[[noreturn]] void fail(fmt::format_string<Values...> format, Values&&... values) {
  throw Fault(fmt::format(format, std::forward<Values>(values)...));
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

Json storedPrefs(const fs::path& folder) {
  const Prefs prefs((folder / "prefs.sqlite").string());
  Json all = Json::object();
  for (const auto& [key, value] : prefs.entries()) {
    all[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  return all;
}

std::string onScreen(const char* verb, Vec2 point) {
  return fmt::format("{} {:.1f} {:.1f}", verb, point.x, Screen::height() - point.y);
}

/// What a hasty player does next, in commands of one frame each, so that the save after each
/// command is all that can be on the disk while it runs.
std::vector<std::string> nextMoves(RandomStream& dice) {
  const int roll = dice.range(0, 100);
  const Json level = observe::level();
  if (roll < 40 && !level.is_null() && level["input"]) {
    const int tower = level["pair"][dice.range(0, 2)];
    const int floors = static_cast<int>(level["towers"][tower].size());
    const auto from = observe::heroFloorOnScreen();
    const auto to = observe::floorOnScreen(tower, dice.range(0, floors));
    if (from && to) {
      std::vector<std::string> drag{onScreen("press", *from)};
      for (int i = 1; i <= 6; ++i) drag.push_back(onScreen("move", glm::mix(*from, *to, i / 6.f)));
      drag.emplace_back("release");
      return drag;
    }
  }
  const auto buttons = observe::buttons();
  if (roll < 80 && !buttons.empty()) {
    return {onScreen("press", buttons[dice.range(0, std::ssize(buttons))].screenPosition),
            "release"};
  }
  return std::vector<std::string>(dice.range(1, 40), "wait 0.02");
}

/// Plays a run in this process on a copy of the save.
std::vector<Step> rehearse(const fs::path& save, const Arguments& options, RandomStream& dice) {
  const app::TempFolder copy;
  fs::copy(save, copy.path(), fs::copy_options::recursive);
  Arguments arguments{"--data", copy.path()};
  arguments.insert(arguments.end(), options.begin(), options.end());

  const auto launched = Clock::now();
  app::Driver driver(app::parseOptions(app::Program::Driver, arguments));
  Log::setThreshold(Log::Level::Error);
  std::vector<Step> steps{{"state", observe::prefs(), secondsSince(launched), false}};
  for (const int length = dice.range(20, kLongestRun); std::ssize(steps) < length;) {
    for (const std::string& command : nextMoves(dice)) {
      const auto start = Clock::now();
      try {
        driver.execute(command);
      } catch (const app::CommandError&) {
      }
      steps.push_back({command, observe::prefs(), secondsSince(start), true});
    }
  }
  return steps;
}

/// A text that holds a JSON object, as the save document does, is looked into.
Json opened(const Json& value) {
  if (!value.is_string()) return value;
  Json document = Json::parse(value.get<std::string>(), nullptr, false);
  return document.is_object() ? document : value;
}

/// Each entry must hold what it held before the killed step or what it held after it. A step may
/// write one document several times, so each of its members is held to that instead.
void checkKept(const Json& stored, const Json& before, const Json& after, const std::string& path) {
  Json keys = before;
  keys.update(after);
  keys.update(stored);
  for (const auto& [key, ignored] : keys.items()) {
    const Json held = stored.value(key, Json());
    const Json was = before.value(key, Json());
    const Json willBe = after.value(key, Json());
    if (held == was || held == willBe) continue;
    const Json heldDocument = opened(held);
    const Json wasDocument = opened(was);
    const Json willBeDocument = opened(willBe);
    if (heldDocument.is_object() && wasDocument.is_object() && willBeDocument.is_object()) {
      checkKept(heldDocument, wasDocument, willBeDocument, path + key + ".");
      continue;
    }
    fail("{}{} holds {} where it held {} and was to hold {}", path, key, held.dump(), was.dump(),
         willBe.dump());
  }
}

void checkNothingSetAside(const fs::path& save) {
  for (const auto& entry : fs::directory_iterator(save)) {
    if (entry.path().string().find(".damaged") != std::string::npos) {
      fail("the save was set aside as {}", entry.path().filename().string());
    }
  }
}

Json answerTo(killer::Child& driver, const std::string& command) {
  driver.send(command);
  const auto line = driver.readLine(kPatience);
  if (!line) fail("the driver gave no answer to \"{}\"", command);
  return Json::parse(*line);
}

/// Launches the real game on the save and plays a little.
void checkItStartsAgain(const fs::path& program, const Arguments& arguments) {
  killer::Child driver(program, arguments);
  for (const char* command : {"state", "wait 4"}) {
    const Json answer = answerTo(driver, command);
    if (answer["errors"] != 0) fail("an exception escaped after starting again");
  }
  if (const int status = driver.finish(); status != 0) {
    fail("after starting again the driver ended with status {}", status);
  }
}

/// Mostly a command that saved; now and then any, or the launch itself, which is step 0.
int chooseTarget(const std::vector<Step>& steps, RandomStream& dice) {
  std::vector<int> saving;
  for (int i = 1; i < std::ssize(steps); ++i) {
    if (steps[i].prefs != steps[i - 1].prefs) saving.push_back(i);
  }
  const int roll = dice.range(0, 100);
  if (roll < 80 && !saving.empty()) return saving[dice.range(0, std::ssize(saving))];
  return roll < 95 ? dice.range(1, std::ssize(steps)) : 0;
}

void playRound(const fs::path& program, const fs::path& save, int round, Tally& tally) {
  RandomStream dice(round);
  const std::int64_t date = kFirstDate + std::int64_t{round} * 7 * 3600;
  const Arguments options{"--seed", std::to_string(dice.next() % 1000000), "--date",
                          fmt::format("{:%FT%TZ}", fmt::gmtime(date))};
  Arguments arguments{"--data", save.string()};
  arguments.insert(arguments.end(), options.begin(), options.end());

  const Json atStart = storedPrefs(save);
  const std::vector<Step> steps = rehearse(save, options, dice);

  const int target = chooseTarget(steps, dice);
  const Step& killed = steps[target];
  const auto delay = std::chrono::microseconds(
      static_cast<long>(dice.range(0.f, 1.5f) * killed.seconds * 1e6) + 1);

  killer::Child driver(program, arguments);
  bool isAnswered = false;
  if (target == 0) {
    std::this_thread::sleep_for(delay);
  } else {
    for (int i = 0; i < target; ++i) {
      const Json answer = answerTo(driver, steps[i].command);
      if (answer["prefs"] != steps[i].prefs) {
        fail("the driver and the rehearsal part after \"{}\", step {}", steps[i].command, i);
      }
    }
    driver.send(killed.command);
    std::this_thread::sleep_for(delay);
    isAnswered = driver.readLine(std::chrono::milliseconds(0)).has_value();
  }
  driver.killNow();
  isAnswered = isAnswered || driver.readLine(std::chrono::milliseconds(0)).has_value();

  const Json stored = storedPrefs(save);
  if (isAnswered) {
    checkKept(stored, killed.prefs, killed.prefs, "");
  } else {
    checkKept(stored, target == 0 ? atStart : steps[target - 1].prefs, killed.prefs, "");
  }
  checkNothingSetAside(save);
  checkItStartsAgain(program, arguments);
  checkNothingSetAside(save);

  ++tally.rounds;
  tally.duringLaunch += target == 0;
  tally.beforeAnswer += !isAnswered;
  tally.duringSave += !isAnswered && target > 0 && killed.prefs != steps[target - 1].prefs;
  tally.commands += target;
}

}  // namespace

int main(int argc, char** argv) {
  const auto argument = [&](int i) { return app::parseNumber<int>(i < argc ? argv[i] : ""); };
  if (argc != 3 || !argument(1) || !argument(2)) {
    fmt::print(stderr, "usage: outnumber-kill FIRST_ROUND LAST_ROUND\n");
    return 2;
  }
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "outnumber-drive";
  const app::TempFolder save;
  Tally tally;
  const auto start = Clock::now();
  for (int round = *argument(1); round <= *argument(2); ++round) {
    try {
      playRound(program, save.path(), round, tally);
    } catch (const std::exception& fault) {
      fmt::print("round {}: {}\n", round, fault.what());
      return 1;
    }
  }
  fmt::print(
      "{} kills in {:.0f} s: {} during the launch, {} before the answer, {} of them in a command "
      "that saved; {} commands answered before them; nothing lost, and every start succeeded\n",
      tally.rounds, secondsSince(start), tally.duringLaunch, tally.beforeAnswer, tally.duringSave,
      tally.commands);
  return 0;
}
