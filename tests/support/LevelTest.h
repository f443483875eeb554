/*
 * Picks single facts out of the level and save documents, fetching the document anew on each call
 * so that the answers follow the game; a missing number throws when it is converted.
 */
#pragma once

#include "support/GameTest.h"
#include "support/Levels.h"

namespace support {

/// The game, with short ways to read the board.
class LevelTest : public GameTest {
 protected:
  using Pair = std::pair<int, int>;
  using Types = std::vector<std::string>;

  int number() const { return level()["hero"]["number"]; }
  Pair heroFloor() const { return level()["hero"]["floor"]; }
  Pair towersInPlay() const { return level()["pair"]; }
  std::size_t floorCount(int tower) const { return level()["towers"][tower].size(); }
  Types contents(int tower, int floor) const { return level()["towers"][tower][floor]; }
  /// "win", "lose" or empty.
  std::string result() const {
    // The result is null until the level is decided, and converting a null to a string would
    // throw.
    const Json outcome = level()["result"];
    return outcome.is_null() ? "" : outcome;
  }
  int missionProgress(const std::string& key) const { return save()["ProcessMainMission"][key]; }
};

}  // namespace support
