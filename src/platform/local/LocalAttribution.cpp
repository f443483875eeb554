/*
 * Turns each tracked event or revenue report into one JSON object; both paths meet in `record`,
 * which tests the failure switch before it appends to the journal.
 */
#include "platform/local/LocalAttribution.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace platform {

LocalAttribution::LocalAttribution(const std::filesystem::path& dataFolder)
    : journal_(dataFolder / "attribution.jsonl") {}

void LocalAttribution::trackEvent(const Event& event) {
  // Starts as an object so that an event without partner parameters is written with {} and not
  // null.
  auto params = nlohmann::ordered_json::object();
  for (const auto& [name, value] : event.partnerParameters) params[name] = value;
  record({{"token", event.token}, {"params", std::move(params)}});
}

void LocalAttribution::trackAdRevenue(const AdRevenue& revenue) {
  record({{"revenue",
           {{"source", revenue.source},
            {"amount", revenue.amount},
            {"currency", revenue.currency},
            {"network", revenue.network},
            {"unit", revenue.unit},
            {"placement", revenue.placement}}}});
}

void LocalAttribution::record(const nlohmann::ordered_json& entry) {
  if (isFailing) throw std::runtime_error("The attribution service is out of order");
  journal_.append(entry);
}

}  // namespace platform
