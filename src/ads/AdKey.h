#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZepToolKit {

/// A network's ad unit ids as remote configuration gives them. An empty id changes nothing.
struct AdKey {
  /// Nothing when the text is not a JSON object of texts.
  static std::optional<AdKey> parse(std::string_view json);

  std::string banner_id;
  std::string interstitial_id;
  std::string rewarded_id;
  std::string app_open_id;
  std::string native_id;
  std::string mrec_id;
};

}  // namespace ZepToolKit
