#pragma once

#include <cstdint>

namespace engine {

/// The clocks, in seconds. They advance once at the start of each frame.
struct Time {
  static constexpr float physicsStep = 0.02f;

  /// Game time since launch: scaled, and still while the application is paused or covered.
  static double now();
  static float delta();
  /// Real time since launch.
  static double realNow();
  static float realDelta();
  static std::uint64_t frame();

  static float scale();
  static void setScale(float scale);

  /// The date, as seconds since 1970 in UTC.
  static std::int64_t unixTime();
  /// Sets the date, which then runs on with real time instead of following the system's clock.
  static void setUnixTime(std::int64_t seconds);
};

/// A moment in UTC, broken down.
struct DateTime {
  int year = 1970;
  int month = 1;  // from 1
  int day = 1;    // from 1
  int hour = 0;
  int minute = 0;
  int second = 0;

  static DateTime now();
  static DateTime fromUnixTime(std::int64_t seconds);
  std::int64_t toUnixTime() const;
  bool operator==(const DateTime&) const = default;
};

}  // namespace engine
