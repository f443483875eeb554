#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace app {

/// The number that is the whole of `text`, if it is one and fits.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace app
