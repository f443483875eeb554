#pragma once

#include "data/Prelude.h"

namespace game {

/// Two listeners that show in the log when a tween's events are raised.
class TweenEventSample final : public Component {
 public:
  void OnStartEvent() { Log::info("Tween Started!"); }
  void OnCompleteEvent() { Log::info("Tween Completed!"); }
};

}  // namespace game
