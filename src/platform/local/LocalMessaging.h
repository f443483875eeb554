#pragma once

#include "platform/Messaging.h"

#include <optional>

namespace platform {

/// Push messaging with no server: its messages are those handed to `deliver`.
class LocalMessaging final : public Messaging {
 public:
  void subscribe(Handlers handlers) override;

  /// Arrives on the next frame, if anyone has subscribed by now.
  void deliver(std::string sender) const;
  std::string token() const;

  /// While set, registration never succeeds.
  bool isFailing = false;

 private:
  std::optional<Handlers> handlers_;
};

}  // namespace platform
