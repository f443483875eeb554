#pragma once

#include "platform/DependencyCheck.h"
#include "platform/local/LaterCalls.h"

namespace platform {

/// The local services need nothing installed, so the check succeeds unless told otherwise.
class LocalDependencyCheck final : public DependencyCheck {
 public:
  void checkAndFix(std::function<void(DependencyStatus)> onDone) override {
    LaterCalls::post(std::bind_front(std::move(onDone), status), delay);
  }

  DependencyStatus status = DependencyStatus::Available;
  float delay = 0;  ///< Real seconds.
};

}  // namespace platform
