/*
 * Turns a JSON text into a set of ad unit ids, or into nothing when the text is not an object or
 * one of the ids is not a text.
 */
#include "ads/AdKey.h"

#include <nlohmann/json.hpp>

namespace ZepToolKit {

std::optional<AdKey> AdKey::parse(std::string_view json) {
  const auto record = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!record.is_object()) return std::nullopt;

  // A missing or null member becomes an empty id. A number or other type makes `get` throw
  // `type_error`, which the catch below turns into nothing for the whole record.
  const auto id = [&record](const char* name) {
    const auto found = record.find(name);
    return found == record.end() || found->is_null() ? std::string() : found->get<std::string>();
  };
  try {
    return AdKey{.banner_id = id("banner_id"),
                 .interstitial_id = id("interstitial_id"),
                 .rewarded_id = id("rewarded_id"),
                 .app_open_id = id("app_open_id"),
                 .native_id = id("native_id"),
                 .mrec_id = id("mrec_id")};
  } catch (const nlohmann::json::type_error&) {
    return std::nullopt;
  }
}

}  // namespace ZepToolKit
