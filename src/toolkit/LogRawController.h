#pragma once

#include "data/Prelude.h"
#include "platform/Language.h"

#include <string>
#include <string_view>

namespace game {

/// Guesses the player's country from the device's language, and posts raw log records.
class LogRawController final : public Component {
 public:
  static inline Ref<LogRawController> instance;

  /// "Null" until shortly after the start.
  std::string countryCode = "Null";
  static std::string_view ToCountryCode(platform::Language language);

  // The game has no raw-log server, so these two send nothing.
  void LogRawData_Ads(std::string_view /*nameEvent*/, int /*level*/, int /*session*/,
                      std::string_view /*typeAds*/, std::string_view /*ad_where*/) {}
  void LogRawData_Level(std::string_view /*nameEvent*/, int /*level*/, int /*session*/) {}

  /// The clock's date as yyyyMMdd, followed by HHmmss in the long form.
  static std::string getDate(bool isLongDate);

  // Each posts `data` as JSON and starts its log line with `headerLog`.

  /// Logs an answer of any status, and nothing when none comes.
  void RestClientPOST(std::string url, std::string data, std::string headerLog);
  /// Logs success or failure.
  static Sequence PostRequest(std::string url, std::string data, std::string headerLog);
  /// Logs success; a failure ends the sequence with an exception.
  static Sequence HttpWebRequest(std::string url, std::string data, std::string headerLog);

 private:
  void whenCreated() override;
  void whenStarted() override { start(GetCountryCode()); }
  Sequence GetCountryCode();
};

}  // namespace game
