/*
 * Writes an event value as text, with one Writer overload for each alternative of EventValue.
 */
#include "toolkit/EventParameter.h"

#include <fmt/core.h>

namespace ZepToolKit {

std::string toText(const EventValue& value) {
  struct Writer {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int64_t number) const { return fmt::format("{}", number); }
    // fmt gives the shortest text that reads back as the same number, so 0.1 becomes "0.1", with a
    // point in every locale.
    std::string operator()(double number) const { return fmt::format("{}", number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  };
  return std::visit(Writer(), value);
}

}  // namespace ZepToolKit
