/*
 * Turns typed event parameters into pairs of name and text, asking a helper for the text of each
 * one and keeping the order of the input.
 */
#include "toolkit/ParameterTexts.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace game {

namespace {

// The flags decide, not the values, so an integer flagged as present with 0 gives "0". A boolean
// under Booleans::Skip falls through to no text.
std::optional<std::string> textOf(const ParameterEvent& parameter, Booleans booleans) {
  if (parameter.is_int_value) return std::to_string(parameter.int_value);
  if (parameter.is_float_value) return fmt::format("{}", parameter.float_value);
  if (parameter.is_string_value) return parameter.string_value;
  if (parameter.is_bool_value && booleans == Booleans::Send)
    return ZepToolKit::toText(parameter.bool_value);
  return std::nullopt;
}

}  // namespace

ZepToolKit::TextParameters parameterTexts(const std::vector<ParameterEvent>& parameters,
                                          Booleans booleans) {
  ZepToolKit::TextParameters texts;
  for (const ParameterEvent& parameter : parameters) {
    std::optional<std::string> text = textOf(parameter, booleans);
    if (!text) continue;
    // Parameters without text were skipped above, so one of them may share its name with a
    // parameter that is kept.
    if (std::ranges::any_of(texts, [&](const auto& kept) { return kept.first == parameter.key; })) {
      throw std::invalid_argument("Two parameters are named " + parameter.key);
    }
    texts.emplace_back(parameter.key, std::move(*text));
  }
  return texts;
}

}  // namespace game
