// outnumber-fuzz FIRST_CASE LAST_CASE SECONDS
//
// Damages one input of the game in each case, then lets the monkey play on it for that many
// seconds of game time: the save document, the other preferences, a level file, a settings asset
// or the remote values. A damaged save or remote value must be lived with; a damaged level file or
// asset may instead be refused, with an error that names it. Nothing may crash or hang. Each case
// runs in a process of its own, so that a crash is caught and named too.

#include "app/Numbers.h"
#include "fuzz/Mutator.h"
#include "monkey/Monkey.h"
#include "engine/assets/Assets.h"
#include "engine/prefs/Prefs.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::Assets;
using Json = fuzz::Mutator::Json;
using Arguments = std::vector<std::string>;

constexpr unsigned kRealSecondsPerCase = 300;  // beyond this a case has hung

enum class Kind { save, prefs, level, setting, remote };
constexpr std::array kKindNames{"save", "preference", "level file", "settings asset",
                                "remote values"};
constexpr int kKinds = kKindNames.size();

/// What the case damaged, and how to launch on it.
struct Damage {
  std::string file;  // for a file that may be refused
  Arguments options;
  std::string what;  // for a damaged save, what it now holds
};

void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

engine::PrefValue asPref(const Json& value) {
  if (value.is_number_integer() && value >= INT_MIN && value <= INT_MAX) return value.get<int>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Plays a fresh launch for a while, then damages what it saved.
Damage damageSave(fuzz::Mutator& mutator, const fs::path& data, Kind kind) {
  {
    monkey::Monkey player(mutator.dice().next(), {"--data", data.string()});
    player.play(20);
  }
  engine::Prefs prefs((data / "prefs.sqlite").string());
  if (kind == Kind::save) {
    prefs.setString("DataSave", mutator.mutate(prefs.getString("DataSave")));
    return {.file = "", .options = {"--data", data.string()}, .what = prefs.getString("DataSave")};
  }
  std::vector<std::string> keys;
  for (const auto& [key, value] : prefs.entries()) keys.push_back(key);
  for (int changes = mutator.dice().range(1, 5); changes > 0; --changes) {
    const std::string& key = keys[mutator.dice().range(0, std::ssize(keys))];
    const engine::PrefValue& value = prefs.entries().at(key);
    if (const int* number = std::get_if<int>(&value)) {
      const engine::PrefValue odd = asPref(mutator.oddValue(*number));
      if (const int* oddNumber = std::get_if<int>(&odd)) prefs.setInt(key, *oddNumber);
      if (const auto* text = std::get_if<std::string>(&odd)) prefs.setString(key, *text);
    } else {
      prefs.setString(key, mutator.mutate(std::get<std::string>(value)));
    }
  }
  std::string what;
  for (const auto& [key, value] : prefs.entries()) {
    what += fmt::format(
        "{}={} ", key, std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
  }
  return {.file = "", .options = {"--data", data.string()}, .what = what};
}

std::string pickAsset(fuzz::Mutator& mutator, const std::vector<std::string>& folders) {
  std::vector<std::string> names;
  for (const std::string& folder : folders) {
    for (std::string& name : Assets::list(folder)) names.push_back(std::move(name));
  }
  return names[mutator.dice().range(0, std::ssize(names))];
}

/// The shipped assets, seen through links, with one file replaced by a damaged copy.
fs::path assetsWithDamaged(const std::string& name, const std::string& text, const fs::path& into) {
  const fs::path damaged(name);
  fs::create_directories(into / damaged.parent_path());
  for (fs::path folder = damaged.parent_path();; folder = folder.parent_path()) {
    for (const auto& entry : fs::directory_iterator(Assets::root() / folder)) {
      const fs::path link = into / folder / entry.path().filename();
      if (!fs::exists(link) && folder / entry.path().filename() != damaged) {
        fs::create_symlink(entry.path(), link);
      }
    }
    if (folder.empty()) break;
  }
  writeFile(into / damaged, text);
  return into;
}

Damage damage(fuzz::Mutator& mutator, const fs::path& scratch, Kind kind) {
  switch (kind) {
    case Kind::save:
    case Kind::prefs:
      return damageSave(mutator, scratch / "data", kind);
    case Kind::level: {
      const std::string name = pickAsset(mutator, {"levels/campaign", "levels/challenge"});
      const fs::path file = scratch / fs::path(name).filename();
      const std::string text = Assets::read(name);
      writeFile(file,
                mutator.dice().range(0, 2) == 0 ? mutator.mutate(text) : mutator.reshape(text));
      return {.file = file.filename(), .options = {"--level", file.string()}};
    }
    case Kind::setting: {
      const std::string name = pickAsset(mutator, {"settings", "Data"});
      const std::string text = mutator.mutate(Assets::read(name));
      return {.file = fs::path(name).filename(),
              .options = {"--assets", assetsWithDamaged(name, text, scratch / "assets")}};
    }
    case Kind::remote: {
      const fs::path file = scratch / "remote.json";
      writeFile(file, mutator.mutate(Assets::read("services/remote-config.json")));
      return {.file = "", .options = {"--remote-config", file.string()}};
    }
  }
  return {};
}

/// The lines of the log that report an error.
std::vector<std::string> errorLines(const std::string& log) {
  std::vector<std::string> lines;
  for (std::size_t at = log.find(" error: "); at != std::string::npos;
       at = log.find(" error: ", at + 1)) {
    lines.push_back(log.substr(at + 1, log.find('\n', at) - at - 1));
  }
  return lines;
}

/// Whether the game stopped on the damaged file and said which it was, rather than failing some
/// other way: it refused to launch or to build a scene, or an error ended what read it.
bool isRefusedByName(const Damage& damaged, const std::exception& fault, const std::string& log) {
  if (damaged.file.empty()) return false;
  if (std::string_view(fault.what()).find(damaged.file) != std::string_view::npos) return true;
  return std::ranges::any_of(errorLines(log), [&](const std::string& line) {
    return line.find(damaged.file) != std::string::npos;
  });
}

/// The outcome of one case, in its own process: 0 played through, 3 refused the file, 1 a fault.
int runCase(int index, double seconds) {
  const app::TempFolder scratch;
  std::fflush(stderr);
  if (!std::freopen((scratch.path() / "log").c_str(), "w", stderr)) return 1;
  const auto kind = static_cast<Kind>(index % kKinds);
  fuzz::Mutator mutator(index);
  const Damage damaged = damage(mutator, scratch.path(), kind);

  monkey::Monkey monkey(index, damaged.options);
  try {
    monkey.play(seconds);
    return 0;
  } catch (const std::exception& fault) {
    std::fflush(stderr);
    const std::string log = engine::readFile(scratch.path() / "log");
    if (isRefusedByName(damaged, fault, log)) return 3;
    constexpr std::size_t kCommandsShown = 60;
    const auto& script = monkey.script();
    fmt::print("case {} ({} damaged): {}, after {:.0f} s\nsaved: {}\nlaunched with {}\n", index,
               kKindNames[index % kKinds], fault.what(), monkey.tally().seconds, damaged.what,
               script.front());
    for (std::size_t i =
             std::max<std::size_t>(1, script.size() - std::min(script.size(), kCommandsShown));
         i < script.size(); ++i) {
      fmt::print("{}; ", script[i]);
    }
    const auto errors = errorLines(log);
    for (std::size_t i = 0; i < std::min<std::size_t>(errors.size(), 5); ++i) {
      fmt::print("\n{}", errors[i]);
    }
    fmt::print("\n\n");
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto argument = [&](int i) { return app::parseNumber<int>(i < argc ? argv[i] : ""); };
  if (argc != 4 || !argument(1) || !argument(2) || !argument(3)) {
    fmt::print(stderr, "usage: outnumber-fuzz FIRST_CASE LAST_CASE SECONDS\n");
    return 2;
  }
  std::array<int, kKinds> played{};
  std::array<int, kKinds> refused{};
  int faults = 0;
  for (int index = *argument(1); index <= *argument(2); ++index) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      alarm(kRealSecondsPerCase);
      const int outcome = runCase(index, *argument(3));
      std::fflush(stdout);
      std::_Exit(outcome);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const int kind = index % kKinds;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      ++played[kind];
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
      ++refused[kind];
    } else {
      ++faults;
      if (WIFSIGNALED(status)) {
        fmt::print("case {} ({} damaged): {}\n", index, kKindNames[kind],
                   WTERMSIG(status) == SIGALRM ? "hung" : strsignal(WTERMSIG(status)));
      }
    }
  }
  for (int kind = 0; kind < kKinds; ++kind) {
    fmt::print("{} damaged: {} played on, {} refused by name\n", kKindNames[kind], played[kind],
               refused[kind]);
  }
  fmt::print("{} faults\n", faults);
  return faults == 0 ? 0 : 1;
}
