/*
 * Changes and prints a level's counters by their analytics names. A table maps each name to its
 * int field, so both methods walk the same list, while the revenue is handled apart because it is
 * a float. Integer counters drop fractions and stop at the limits of int instead of overflowing.
 */
#include "toolkit/LevelTrackingData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace game {

namespace {

constexpr std::string_view kRevenue = "revenue_in_level";
// A new integer counter needs a row here, or changeValue ignores its name and printData leaves it
// out.
constexpr std::pair<std::string_view, int LevelTrackingData::*> kCounters[] = {
    {"resource_in", &LevelTrackingData::resource_in},
    {"resource_out", &LevelTrackingData::resource_out},
    {"resource_in_type_2", &LevelTrackingData::resource_in_type_2},
    {"resource_out_type_2", &LevelTrackingData::resource_out_type_2},
    {"play_time", &LevelTrackingData::play_time},
    {"inter_show", &LevelTrackingData::inter_show},
    {"video_reward", &LevelTrackingData::video_reward},
    {"banner_show", &LevelTrackingData::banner_show},
    {"native_show", &LevelTrackingData::native_show},
    {"mrec_show", &LevelTrackingData::mrec_show},
    {"aoa_show", &LevelTrackingData::aoa_show},
};

// Truncation is toward zero: 5 changed by 2.9 gives 7, and by -2.9 gives 3. The sum is done in
// double and clamped before the cast, because casting a double that does not fit an int is
// undefined.
int saturatedSum(int counter, double change) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<double>(counter + std::trunc(change), Limits::min(), Limits::max()));
}

}  // namespace

void LevelTrackingData::changeValue(std::string_view nameVariable, double valueChange) {
  // NaN would pass through the clamp into an undefined cast, and once added to the revenue it
  // would stay there.
  if (std::isnan(valueChange)) return;
  if (nameVariable == kRevenue) revenue_in_level += static_cast<float>(valueChange);
  for (const auto& [name, counter] : kCounters) {
    if (name == nameVariable) this->*counter = saturatedSum(this->*counter, valueChange);
  }
}

void LevelTrackingData::printData() const {
  std::string text =
      fmt::format("LevelTrackingDataCurrent: {}\n", engine::enumName(levelTrackingId));
  for (const auto& [name, counter] : kCounters)
    text += fmt::format("{}: {}\n", name, this->*counter);
  engine::Log::info("{}{}: {}\n", text, kRevenue, revenue_in_level);
}

}  // namespace game
