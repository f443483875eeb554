#pragma once

#include "data/Prelude.h"
#include "engine/core/Enum.h"

#include <functional>
#include <string>

namespace ZepToolKit {

NAMED_ENUM(ConnectionResult, Working, NetworkCardDisabled, CannotReachInternet);

/// Probes the internet. It belongs to the active scene, so a scene change drops its probes.
class ConnectionManager final : public Component {
 public:
  using Callback = std::function<void(ConnectionResult)>;

  static Ref<ConnectionManager> Instance();

  /// Probes every address side by side; the first to answer is enough. Reports at most once.
  void CheckConnection(const Callback& completeMethod);

 private:
  Sequence TestURL(std::string url, Callback completeMethod);
  void ConnectionFailed(const Callback& completeMethod);

  static inline Ref<ConnectionManager> instance_;
  int availableServers = 0;  ///< Probes of the latest batch that have not failed.
};

}  // namespace ZepToolKit
