#pragma once

#include "app/Options.h"

#include <fmt/core.h>

#include <csignal>
#include <exception>

namespace app {

/// What both programs do around their work: read the options, and turn a failure into one line and
/// an exit status.
inline int runProgram(Program program, int argc, char** argv, void (*work)(Options)) {
  // A closed pipe or a file-size limit must fail the write, not end the game unsaved.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    work(parseOptions(program, {argv + 1, argv + argc}));
    return 0;
  } catch (const EarlyExit& exit) {
    return exit.status;
  } catch (const std::exception& error) {
    fmt::print(stderr, "outnumber: {}\n", error.what());
    return 1;
  }
}

}  // namespace app
