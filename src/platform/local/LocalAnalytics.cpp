/*
 * Turns events and user properties into JSON objects and appends them to a journal, both by way of
 * record.
 */
#include "platform/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace platform {

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataFolder)
    : journal_(dataFolder / "analytics.jsonl") {}

void LocalAnalytics::logEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  auto params = nlohmann::ordered_json::object();
  for (const Parameter& parameter : parameters) {
    // Visiting the variant keeps numbers as JSON numbers. A repeated parameter name overwrites the
    // earlier value.
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  }
  record({{"event", name}, {"params", std::move(params)}});
}

void LocalAnalytics::setUserProperty(const std::string& name, const std::string& value) {
  record({{"property", name}, {"value", value}});
}

void LocalAnalytics::record(const nlohmann::ordered_json& entry) {
  // Throws before writing, so a failing service leaves no entry.
  if (isFailing) throw std::runtime_error("The analytics service is out of order");
  journal_.append(entry);
}

}  // namespace platform
