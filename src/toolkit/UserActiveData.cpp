/*
 * Saves the counts of starts and days, with the day of the latest start, as JSON and reads them
 * back. A day is held as a day number with the UTC offset that applied to it, and is written as
 * midnight at that offset. formatDate and readDate mirror each other, so a change to the layout
 * has to be made in both.
 */
#include "toolkit/UserActiveData.h"

#include "platform/Device.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ZepToolKit {

namespace {

namespace chrono = std::chrono;

// This is a valid date in itself, so readDate has to compare the text with it before parsing.
const std::string kNever = "0001-01-01T00:00:00";

std::string formatDate(LocalDate local) {
  const chrono::year_month_day date{chrono::sys_days(chrono::days(local.day))};
  // The sign is printed on its own, so the hours and minutes must not be negative: -330 gives
  // "-05:30".
  const int offset = std::abs(local.utcOffsetMinutes);
  return fmt::format("{:04}-{:02}-{:02}T00:00:00{}{:02}:{:02}", int(date.year()),
                     unsigned(date.month()), unsigned(date.day()),
                     local.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

/// The day counts as it was written, whatever time zone the device has moved to since.
std::optional<LocalDate> readDate(const engine::JsonReader& json) {
  if (!json.exists()) return std::nullopt;
  const auto text = json.as<std::string>();
  if (text == kNever) return std::nullopt;

  int year = 0, month = 0, day = 0, hours = 0, minutes = 0;
  char sign = '+';
  // The time of day is skipped. Whatever sscanf cannot read keeps its starting value, so a missing
  // offset counts as zero and a missing month stays 0, which ok() rejects below.
  std::sscanf(text.c_str(), "%4d-%2d-%2dT%*2d:%*2d:%*2d%c%2d:%2d", &year, &month, &day, &sign,
              &hours, &minutes);
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) json.fail("expected a date");
  return LocalDate{.day = chrono::sys_days(date).time_since_epoch().count(),
                   .utcOffsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes)};
}

}  // namespace

LocalDate LocalDate::today() {
  const chrono::sys_seconds now{chrono::seconds(engine::Time::unixTime())};
  const chrono::minutes offset = engine::service<platform::Device>().utcOffset(now);
  // The offset is added before rounding down to whole days: 20:00 UTC at +420 minutes is 03:00 on
  // the next local day.
  return {.day = chrono::floor<chrono::days>(now + offset).time_since_epoch().count(),
          .utcOffsetMinutes = static_cast<int>(offset.count())};
}

UserActiveData UserActiveData::fromJson(std::string_view text) {
  try {
    const auto json = engine::JsonReader::fromText(text, "the activity record");
    return {.UserActiveSession = json.get<int>("UserActiveSession"),
            .UserActiveDay = json.get<int>("UserActiveDay"),
            .LastActiveDateTime = readDate(json.member("LastActiveDateTime"))};
  } catch (const engine::AssetError&) {
    // An AssetError from one field drops the others too, so both counts start again from 0.
    return {};
  }
}

std::string UserActiveData::toJson() const {
  const nlohmann::ordered_json json{
      {"UserActiveSession", UserActiveSession},
      {"UserActiveDay", UserActiveDay},
      {"LastActiveDateTime", LastActiveDateTime ? formatDate(*LastActiveDateTime) : kNever}};
  return json.dump();
}

}  // namespace ZepToolKit
