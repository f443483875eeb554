#pragma once

#include "data/Prelude.h"

#include <vector>

namespace game {

struct EventData {
  std::vector<Action> eventFuncs;
  float timeDelay = 0;
};

/// Calls groups of actions, each after its own delay. The shell does the waiting, so the calls come
/// even if this object has been switched off or destroyed by then.
class CallEventDelayTime final : public Component {
 public:
  bool isRunWhileActive = false;  ///< Runs each time the object is enabled.
  std::vector<EventData> eventDatas;

  void runEvent();

 private:
  void whenEnabled() override;
};

}  // namespace game
