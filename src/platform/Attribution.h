#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The back end that credits events and revenue to the campaign that brought the player in.
class Attribution {
 public:
  struct Event {
    std::string token;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
  };

  struct AdRevenue {
    std::string source;  ///< The kit that reported it, such as "admob_sdk".
    double amount = 0;   ///< In units of `currency`.
    std::string currency;
    std::string network;  ///< Who served the ad.
    std::string unit;
    std::string placement;
  };

  virtual ~Attribution() = default;

  virtual void trackEvent(const Event& event) = 0;
  virtual void trackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace platform
