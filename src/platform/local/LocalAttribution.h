#pragma once

#include "platform/Attribution.h"
#include "platform/local/Journal.h"

namespace platform {

/// Appends events and ad revenue to "attribution.jsonl" in the data folder.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(const std::filesystem::path& dataFolder);

  void trackEvent(const Event& event) override;
  void trackAdRevenue(const AdRevenue& revenue) override;

  /// While set, every call throws.
  bool isFailing = false;

 private:
  void record(const nlohmann::ordered_json& entry);

  Journal journal_;
};

}  // namespace platform
