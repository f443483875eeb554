#pragma once

#include "data/Prelude.h"
#include "toolkit/EventParameter.h"
#include "toolkit/ZepAdjust.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ParameterEvent;

struct AdjustEventData {
  std::string eventName;
  std::string tokenAndroid;
  std::string tokenIOS;
};

/// Sends straight to Adjust, past the toolkit's dispatcher, with a token table of its own.
class AdjustAnalytist final : public Component {
 public:
  static inline Ref<AdjustAnalytist> instance;

  /// Events are sent only while this is set; revenue always is.
  bool isActiveAdjust = false;
  /// The asset with the table: a header line, then "event,Android token,iOS token" on each line.
  std::string textAssetEventToken;
  std::vector<AdjustEventData> adjustEvents;

  /// Fields are taken as they stand. A line with fewer than three is skipped.
  void readEventToken();
  /// The token for this device's platform; empty when the event has none.
  std::string GetToken(std::string_view eventName) const;
  static bool IsEditor() { return false; }

  /// Sends the numbers and texts. Throws `std::invalid_argument` when two share a name.
  void sendEvent(std::string_view eventName, const std::vector<ParameterEvent>& eventParam) const;
  void sendEvent(std::string_view eventName, const ZepToolKit::EventParameters& eventParam) const;
  static void sendEventRevenue(const ZepToolKit::AdRevenue& revenue);

 private:
  void whenCreated() override;
  void whenStarted() override { readEventToken(); }
};

}  // namespace game
