/*
 * Answers requests read line by line from standard input, one line of JSON for each, flushed at
 * once so that a waiting caller gets it. Blank lines get no answer. The loop ends when input ends
 * or output fails.
 */
#include "app/Driver.h"
#include "app/TempFolder.h"
#include "app/main/RunProgram.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <iostream>

namespace {

/// Being asked to end counts as the end of input, which quits in order.
void endInputOnSignal() {
  struct sigaction action {};
  action.sa_handler = [](int) { close(STDIN_FILENO); };
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void drive(app::Options options) {
  std::optional<app::TempFolder> scratch;
  // Declared before the driver, the folder made here is destroyed after it.
  if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().path();
  endInputOnSignal();

  app::Driver driver(options);
  for (std::string line; std::cout && std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    constexpr auto mendBadText = nlohmann::ordered_json::error_handler_t::replace;
    std::cout << driver.answer(line).dump(-1, ' ', false, mendBadText) << '\n' << std::flush;
  }
}

}  // namespace

int main(int argc, char** argv) { return app::runProgram(app::Program::Driver, argc, argv, drive); }
