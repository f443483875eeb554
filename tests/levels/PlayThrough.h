#pragma once

#include "support/GameTest.h"
#include "solver/Solver.h"

#include <string>
#include <vector>

namespace support {

/// Plays drags through the whole game and holds the board, after each, against the solver's
/// model of the rules: the hero's number and floor, the towers in play, every floor's contents in
/// list order and the result.
class PlayThroughTest : public GameTest {
 protected:
  /// Opens the level as campaign level `index`, with no ads to be had, so a weapon for a video
  /// stays unwatched as it does for the solver.
  void open(const Json& level, int index = 6, const solver::Placement& placement = {});
  /// A shipped level at its own place, where the first ones show their hints.
  void open(const std::string& file);
  /// Plays the drags while the model says the level goes on, checking each one.
  void playAndCompare(const std::vector<solver::Move>& moves);
  /// The model's result after the last drag played.
  solver::Result modelResult() const { return model.back().result; }

 private:
  void compare(const solver::Snapshot& expected, std::size_t drags) const;

  game::LevelDataScriptable data;
  solver::Placement placement;
  std::vector<solver::Snapshot> model;
};

}  // namespace support
