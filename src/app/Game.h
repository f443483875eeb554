#pragma once

#include "app/Options.h"
#include "platform/local/LocalServices.h"
#include "engine/Engine.h"

namespace app {

/// One launch of the whole game, the same for the window and the driver. Its first frame opens the
/// loading scene; destroying it quits in order.
class Game final {
 public:
  /// Throws if the save cannot be opened or the level file is refused.
  explicit Game(const Options& options);

  void setInBackground(bool inBackground);
  void setOnline(bool online) { services.device.isOnline = online; }
  void setAdMode(platform::AdMode mode) { services.ads.setMode(mode); }
  /// "Interstitial", "Rewarded" or "AppOpen" while one is up, and otherwise empty.
  std::string fullScreenAd() const { return services.ads.fullScreenAd(); }
  bool isAdUp() const { return !fullScreenAd().empty(); }

  engine::Engine engine;
  platform::LocalServices services;
};

}  // namespace app
