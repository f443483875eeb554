#pragma once

#include "support/GameTest.h"

namespace support {

/// The whole game, for tests of what lies behind the menu's buttons.
class MetaFixture : public GameTest {
 protected:
  int gems() const { return save()["Diamond"]; }

  /// The parameters of each analytics event of that name, once the events on their way have left.
  std::vector<Json> events(const std::string& name) {
    wait(0.3);
    std::vector<Json> found;
    for (const Json& line : journal("analytics")) {
      if (line.value("event", "") == name) found.push_back(line["params"]);
    }
    return found;
  }

  /// Taps the button, and goes on drumming on the same spot for a third of a second.
  void hammer(const std::string& button);
};

}  // namespace support
