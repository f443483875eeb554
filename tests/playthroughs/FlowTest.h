#pragma once

#include "support/GameTest.h"

#include <algorithm>

namespace support {

/// For playthroughs about what happens around a level, where the level itself is one fight.
class FlowTest : public GameTest {
 protected:
  /// A hero of 5, and this enemy on the ground floor of the last tower.
  static Json duel(int enemy, int towers = 2) {
    Json row =
        Json::array({towerWith("PosLeft", {{"objectType", "PlayerCharacter"}, {"value", 5}})});
    while (std::ssize(row) < towers) {
      row.push_back(towerWith(
          "PosRight",
          {{"objectType", "EnemyCharacter"}, {"enemyCharacterId", "Stick_Axe"}, {"value", enemy}}));
    }
    return {{"towerDatas", row}};
  }

  static Json towerWith(const std::string& anchor, const Json& object) {
    const Json slot = {{"posType", anchor}, {"posDataObject", object}};
    const Json floor = {{"isShowStart", true}, {"floorPosDatas", Json::array({slot})}};
    return {{"floorDatas", Json::array({floor})}};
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
