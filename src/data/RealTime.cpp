/*
 * Keeps the current date and time as text, renewed in an endless coroutine, and cuts the short
 * date from it. Text without the right shape gives way to the default date, so callers still get a
 * short date.
 */
#include "data/RealTime.h"

#include "data/StaticVar.h"
#include "platform/Device.h"
#include "engine/core/Services.h"

namespace game {
namespace {

// Two colons make three fields. What stands between them is not checked.
bool hasThreeFields(const std::string& text) { return std::ranges::count(text, ':') == 2; }

}  // namespace

void RealTime::whenCreated() {
  if (instance) return destroy();
  instance = this;
  start(keepTime());
}

Sequence RealTime::keepTime() {
  refresh();
  co_await endOfFrame();
  while (true) {
    refresh();
    co_await seconds(i);
  }
}

void RealTime::refresh() {
  const DateTime now = DateTime::now();
  dateString =
      fmt::format(formatDate, now.day, now.month, now.year, now.hour, now.minute, now.second);
}

bool RealTime::checkNetwork() { return service<platform::Device>().isNetworkReachable(); }

std::string RealTime::checkValidationDateString(const std::string& input) {
  const auto halves = StaticVar::split(input, ' ');
  return halves.size() == 2 && std::ranges::all_of(halves, hasThreeFields) ? input : defaultDate;
}

std::string RealTime::getShortDate(bool isOnline) const {
  const std::string& date = isOnline && !dateStringOnline.empty() ? dateStringOnline : dateString;
  return StaticVar::split(checkValidationDateString(date), ' ').front();
}

// The default online date counts as no date. The field itself is split as well, because
// getShortDate falls back to the local date when the online one is empty, and that would pass the
// comparison.
bool RealTime::checkDateOnline() const {
  return checkNetwork() && getShortDate(true) != "01:01:1970" &&
         StaticVar::split(dateStringOnline, ' ').size() == 2;
}

}  // namespace game
