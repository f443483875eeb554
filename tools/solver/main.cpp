#include "solver/Solver.h"
#include "engine/assets/AssetError.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Checks level files: one line each, or one JSON object each with --json. Fails when a level
// breaks a rule of a shipped level or cannot be read.
int run(int argc, char** argv) {
  CLI::App app("Plays each level in every order of moves and says whether it is fair.");
  std::vector<std::string> files;
  bool json = false;
  solver::Limits limits;
  app.add_option("FILE", files, "level files")->required();
  app.add_flag("--json", json, "one JSON object a line");
  app.add_option("--max-states", limits.maxStates, "give up past this many positions");
  CLI11_PARSE(app, argc, argv);

  int status = 0;
  for (const std::string& file : files) {
    try {
      const solver::Report report = solver::solveFile(file, limits);
      if (json) {
        std::cout << solver::toJson(report).dump() << '\n';
      } else {
        std::cout << solver::describe(report) << '\n';
      }
      if (!report.ok()) status = 1;
    } catch (const engine::AssetError& error) {
      std::cerr << error.what() << '\n';
      status = 2;
    }
  }
  return status;
}

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
