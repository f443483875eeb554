#pragma once

#include <functional>
#include <string>

namespace platform {

/// Push messaging.
class Messaging {
 public:
  struct Handlers {
    /// The token is a secret: whoever holds it can address this device.
    std::function<void(const std::string& token)> onToken;
    std::function<void(const std::string& sender)> onMessage;
  };

  virtual ~Messaging() = default;

  /// Registers the device. Its token arrives on a later frame.
  virtual void subscribe(Handlers handlers) = 0;
};

}  // namespace platform
