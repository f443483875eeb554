#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZepToolKit {

/// A day of the player's own calendar.
struct LocalDate {
  static LocalDate today();

  std::int64_t day = 0;  ///< Days since 1970.
  int utcOffsetMinutes = 0;
};

/// How much this installation has been played.
struct UserActiveData {
  /// A text that does not parse gives a new record.
  static UserActiveData fromJson(std::string_view text);
  std::string toJson() const;

  int UserActiveSession = 0;  ///< Starts; the first makes it 1.
  int UserActiveDay = 0;      ///< Days with a start, not counting the first.
  /// The day of the latest start; empty for never.
  std::optional<LocalDate> LastActiveDateTime;
};

}  // namespace ZepToolKit
