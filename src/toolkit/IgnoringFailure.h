#pragma once

#include <exception>

namespace ZepToolKit {

/// Runs `report` and drops what it throws: a lost statistic must not interrupt the game.
template <class Report>
void ignoringFailure(Report&& report) {
  try {
    report();
  } catch (const std::exception&) {
  }
}

}  // namespace ZepToolKit
