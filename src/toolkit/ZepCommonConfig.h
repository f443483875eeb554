#pragma once

#include "engine/core/PerRun.h"

#include <string>
#include <vector>

namespace ZepToolKit {

/// The connectivity options. The settings fill them; remote config may replace the last three.
struct ZepCommonConfig {
  static ZepCommonConfig& get() {
    static engine::PerRun<ZepCommonConfig> values;
    return *values;
  }

  static constexpr float MinIntervalCheckInternetConnection = 5;  ///< Seconds.

  /// The addresses to probe; never empty. One-off checks use the first.
  std::vector<std::string> DomainsCheckInternet{"local://connectivity"};
  bool EnableNetworkReachable = false;
  bool EnableInternetConnection = false;
  int IntervalCheckInternetConnection = 0;  ///< Seconds.
};

}  // namespace ZepToolKit
