// What a whole process costs: its start and its peak memory. The game runs as its driver, in a
// process of its own, beside the bare-GL yardstick in another.

#include "app/TempFolder.h"
#include "Session.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Finished {
  double peakMegabytes = 0;
  int status = -1;
};

/// Runs a program with its input from a file and its output to another, and waits for it.
Finished runProgram(std::vector<std::string> arguments, const fs::path& input,
                    const fs::path& output) {
  const pid_t child = fork();
  if (child == 0) {
    dup2(open(input.c_str(), O_RDONLY), STDIN_FILENO);
    dup2(open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return {.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024,
          .status = WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

/// The commands of a player who opens the shop, then plays the busiest level to its first fight
/// and beyond, with every frame drawn.
constexpr auto playerScript = R"(wait 8
tap closeAd
wait 3
tap close
wait 2
tap open:shopPanel
wait 3
tap close
wait 2
tap tapPlay
settle
wait 1
drag 1 0
settle
drag 1 1
settle
wait 2
)";

/// The game's peak memory over the yardstick's, each in a process of its own. It is to stay within
/// 1.6.
void peakMemory(benchmark::State& state) {
  const app::TempFolder folder;
  const fs::path script = folder.path() / "script.txt";
  std::ofstream(script) << playerScript;
  const fs::path answers = folder.path() / "answers.jsonl";
  Finished bare;
  Finished game;
  for ([[maybe_unused]] auto iteration : state) {
    bare = runProgram({programFolder() / "benchmarks", "--benchmark_filter=^bareGl/"}, "/dev/null",
                      "/dev/null");
    std::vector<std::string> arguments =
        Session::arguments({.level = Session::crowdedLevel, .draws = true}, folder.path());
    arguments.insert(arguments.begin(), programFolder() / "outnumber-drive");
    game = runProgram(arguments, script, answers);
  }
  int failed = 0;
  std::ifstream lines(answers);
  for (std::string line; std::getline(lines, line);) {
    failed += !nlohmann::json::parse(line).value("ok", false);
  }
  if (bare.status != 0 || game.status != 0 || failed > 0) {
    return state.SkipWithError(
        fmt::format("exit {} and {}, {} commands failed", bare.status, game.status, failed)
            .c_str());
  }
  state.counters["bare_MB"] = bare.peakMegabytes;
  state.counters["game_MB"] = game.peakMegabytes;
  state.counters["ratio"] = game.peakMegabytes / bare.peakMegabytes;
}
BENCHMARK(peakMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From starting the driver to its first answer, which comes once the first frame is drawn and
/// finished. It is to stay within 0.5 s.
void firstFrameOfTheGame(benchmark::State& state) {
  const app::TempFolder folder;
  const fs::path script = folder.path() / "script.txt";
  std::ofstream(script) << "state\n";
  std::vector<double> seconds;
  for ([[maybe_unused]] auto iteration : state) {
    int answer[2];
    if (pipe(answer) != 0) return state.SkipWithError("no pipe");
    const auto began = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      dup2(open(script.c_str(), O_RDONLY), STDIN_FILENO);
      dup2(answer[1], STDOUT_FILENO);
      dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
      const std::string program = programFolder() / "outnumber-drive";
      const std::string data = folder.path() / fmt::format("data{}", seconds.size());
      execl(program.c_str(), program.c_str(), "--draw", "--data", data.c_str(), nullptr);
      _exit(127);
    }
    close(answer[1]);
    char first = 0;
    const bool answered = read(answer[0], &first, 1) == 1;
    seconds.push_back(std::chrono::duration<double>(Clock::now() - began).count());
    close(answer[0]);
    waitpid(child, nullptr, 0);
    if (!answered) return state.SkipWithError("the driver never answered");
    state.SetIterationTime(seconds.back());
  }
  std::ranges::sort(seconds);
  state.counters["median_s"] = seconds[seconds.size() / 2];
  state.counters["slowest_s"] = seconds.back();
}
BENCHMARK(firstFrameOfTheGame)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
