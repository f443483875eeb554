#pragma once

#include "platform/Analytics.h"
#include "platform/local/Journal.h"

namespace platform {

/// Appends events and user properties to "analytics.jsonl" in the data folder.
class LocalAnalytics final : public Analytics {
 public:
  explicit LocalAnalytics(const std::filesystem::path& dataFolder);

  void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
  void setUserProperty(const std::string& name, const std::string& value) override;

  /// While set, every call throws.
  bool isFailing = false;

 private:
  void record(const nlohmann::ordered_json& entry);

  Journal journal_;
};

}  // namespace platform
