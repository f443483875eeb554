#pragma once

#include "support/GameTest.h"
#include "support/Levels.h"

#include <algorithm>

namespace support {

/// For playthroughs about what happens around a level, where the level itself is one fight.
class FlowTest : public GameTest {
 protected:
  /// A hero of 5, and an enemy of this number in each of the other towers.
  static Json duel(int number, int towerCount = 2) {
    using namespace levels;
    std::vector<std::vector<Floor>> towers(towerCount, {floorOf({enemy(number)})});
    towers.front() = {floorOf({hero(5)})};
    return levelOf("KillAllEnemies", towers);
  }

  /// The shipped remote values with these in their place, and hardly a pause between interstitials.
  Arguments withEagerInterstitials(Json overrides) const {
    for (const char* interval :
         {"interval_interstitial_from_start", "interval_between_interstitial",
          "interval_between_interstitial_appopen", "interval_between_interstitial_rewarded"}) {
      overrides[interval] = 1;
    }
    return remoteConfig(overrides);
  }

  void fightUntil(const std::string& panel) {
    play("drag 1 0");
    waitForPanel(panel);
  }

  /// Waits until the level of that index takes input on a fresh board.
  void waitForLevel(int index) {
    waitUntil(
        [&] {
          const Json now = level();
          return !now.is_null() && now["index"] == index && now["input"] == true &&
                 now["result"].is_null();
        },
        "level " + std::to_string(index));
  }

  int eventCount(const std::string& name) const {
    return std::ranges::count(journal("analytics"), name,
                              [](const Json& line) { return line.value("event", ""); });
  }
};

}  // namespace support
