#pragma once

#include "engine/core/Action.h"
#include "engine/core/Services.h"

#include <vector>

namespace platform {

/// How the local services answer: at the start of a later frame, on the real clock, as services
/// outside the game do.
class LaterCalls final : public engine::System {
 public:
  /// `delay` is in real seconds; without one the call comes on the next frame.
  static void post(engine::Action action, float delay = 0);

 private:
  struct Call {
    double due = 0;
    engine::Action action;
  };

  void beginFrame() override;

  std::vector<Call> calls_;
};

}  // namespace platform
