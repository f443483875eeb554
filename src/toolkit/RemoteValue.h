/*
 * Trims, lowers and converts remote texts, and turns what cannot be converted into a
 * RemoteConfigError that names the key and quotes the text.
 */
#pragma once

#include "toolkit/ZepRemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

// Reading remote texts, the same way in every locale.

namespace ZepToolKit {

inline std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For blanks alone the search gives npos, which min cuts down to the length, so nothing is left.
  // The second search then gives npos too, and adding 1 wraps it to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

inline std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

[[noreturn]] inline void failToConvert(std::string_view key, std::string_view text,
                                       std::string_view expected) {
  throw RemoteConfigError(
      fmt::format("Remote value {}: expected {}, found \"{}\"", key, expected, text));
}

/// Blanks around the number and a plus sign are allowed. Throws `RemoteConfigError`.
template <class Number>
Number toNumber(std::string_view key, std::string_view text) {
  std::string_view digits = trimmed(text);
  // std::from_chars accepts no plus sign, so one is dropped. "+-5" keeps its plus and therefore
  // fails instead of reading as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  const char* const end = digits.data() + digits.size();
  Number number{};
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // Text left over is an error as well: "12px" stops at the "p". Empty and out-of-range numbers
  // set the error code.
  if (error != std::errc() || stop != end) {
    failToConvert(key, text, std::is_integral_v<Number> ? "a whole number" : "a number");
  }
  return number;
}

}  // namespace ZepToolKit
