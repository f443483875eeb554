#pragma once

#include "data/Prelude.h"

#include <string>

namespace game {

/// The date in UTC as text, "dd:MM:yyyy HH:mm:ss". The daily rules store and compare its first
/// half, so the format is part of the save.
class RealTime final : public Component {
 public:
  static constexpr const char* formatDate = "{:02}:{:02}:{:04} {:02}:{:02}:{:02}";
  static constexpr const char* defaultDate = "01:01:1970 12:00:00";

  static inline Ref<RealTime> instance;

  float i = 0.25f;  ///< Seconds of game time between refreshes.
  std::string dateString = defaultDate;
  /// No time server is asked, so this keeps the default.
  std::string dateStringOnline = defaultDate;

  static bool checkNetwork();
  /// The input if it has the shape of a date and a time, or else the default date.
  static std::string checkValidationDateString(const std::string& input);

  /// Today, "dd:MM:yyyy".
  std::string getShortDate(bool isOnline) const;
  /// Whether the online date can be trusted.
  bool checkDateOnline() const;

 private:
  void whenCreated() override;
  Sequence keepTime();
  void refresh();
};

}  // namespace game
