/*
 * Turns a JSON text into one network list per ad type, reporting unusable input as an empty
 * optional.
 */
#include "ads/settings/AdOrder.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonReader.h"

namespace ZepToolKit {

std::optional<AdOrder> AdOrder::parse(std::string_view json) {
  try {
    const auto record = engine::JsonReader::fromText(json, "ad order");
    // Well-formed JSON with another root, such as an array, is turned away before any member is
    // looked up.
    if (!record.isObject()) return std::nullopt;
    return AdOrder{.OrderBanner = record.get<Networks>("OrderBanner"),
                   .OrderInterstitial = record.get<Networks>("OrderInterstitial"),
                   .OrderReward = record.get<Networks>("OrderReward"),
                   .OrderAppOpen = record.get<Networks>("OrderAppOpen"),
                   .OrderNative = record.get<Networks>("OrderNative"),
                   .OrderMrec = record.get<Networks>("OrderMrec")};
  } catch (const engine::AssetError&) {
    // One bad list rejects the whole order, so callers never get a partly filled one.
    return std::nullopt;
  }
}

}  // namespace ZepToolKit
