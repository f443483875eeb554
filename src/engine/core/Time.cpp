/*
 * Advances the game and real clocks and converts between dates and seconds. beginFrame() adds
 * scaled time to a store, and takePhysicsStep() returns true once for each whole step it can take
 * out of it. The getters read the same Clock service.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Services.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

/// After a hitch the game slows down instead of leaping ahead.
constexpr double longestFrame = 0.1;

Clock& clock() { return service<Clock>(); }

}  // namespace

void Clock::beginFrame(double realSeconds, bool gameTimeRuns) {
  // Only game time is capped: after a hitch of 0.5 seconds at scale 1, now grows by 0.1 but
  // realNow by 0.5.
  const double scaled = gameTimeRuns ? std::min(realSeconds, longestFrame) * scale : 0;
  ++frame;
  realNow += realSeconds;
  realDelta = static_cast<float>(realSeconds);
  now += scaled;
  delta = static_cast<float>(scaled);
  unsimulated += scaled;
}

bool Clock::takePhysicsStep() {
  constexpr double step = 0.02;
  static_assert(static_cast<float>(step) == Time::physicsStep);
  // The tolerance accepts a sum that rounding left just short of a step. A store of 0.05 yields
  // two steps and keeps 0.01 for later.
  if (unsimulated + timeTolerance < step) return false;
  unsimulated -= step;
  return true;
}

double Time::now() { return clock().now; }
float Time::delta() { return clock().delta; }
double Time::realNow() { return clock().realNow; }
float Time::realDelta() { return clock().realDelta; }
std::uint64_t Time::frame() { return clock().frame; }
float Time::scale() { return clock().scale; }
void Time::setScale(float scale) { clock().scale = std::max(scale, 0.f); }

std::int64_t Time::unixTime() {
  if (const auto atLaunch = clock().unixTimeAtLaunch) {
    return static_cast<std::int64_t>(std::floor(*atLaunch + realNow() + timeTolerance));
  }
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

void Time::setUnixTime(std::int64_t seconds) {
  // Stores the date as it would have been at launch: setting 1000 when realNow() is 30 keeps 970,
  // which reads as 1005 five seconds later.
  clock().unixTimeAtLaunch = static_cast<double>(seconds) - realNow();
}

DateTime DateTime::now() { return fromUnixTime(Time::unixTime()); }

DateTime DateTime::fromUnixTime(std::int64_t seconds) {
  const std::chrono::sys_seconds moment{std::chrono::seconds(seconds)};
  // Rounds down rather than towards zero, so times before 1970 work: -1 lies 86399 seconds after
  // its midnight, at 23:59:59.
  const auto midnight = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(midnight);
  const auto sinceMidnight = static_cast<int>((moment - midnight).count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = sinceMidnight / 3600,
          .minute = sinceMidnight / 60 % 60,
          .second = sinceMidnight % 60};
}

std::int64_t DateTime::toUnixTime() const {
  const std::chrono::sys_seconds midnight =
      std::chrono::sys_days(std::chrono::year(year) / month / day);
  return midnight.time_since_epoch().count() + std::int64_t{hour} * 3600 +
         std::int64_t{minute} * 60 + second;
}

}  // namespace engine
