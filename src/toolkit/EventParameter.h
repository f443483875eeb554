#pragma once

#include "engine/core/Enum.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ZepToolKit {

/// `std::monostate` is an absent value.
using EventValue = std::variant<std::monostate, std::string, std::int64_t, double, bool>;

/// The same in every locale. Booleans are "True" and "False", and an absent value is empty.
std::string toText(const EventValue& value);

template <engine::NamedEnum E>
std::string nameOf(E member) {
  return std::string(engine::enumName(member));
}

struct EventParameter {
  EventParameter(std::string name, EventValue value)
      : name(std::move(name)), value(std::move(value)) {}
  EventParameter(engine::NamedEnum auto name, EventValue value)
      : EventParameter(nameOf(name), std::move(value)) {}

  bool isPresent() const { return !std::holds_alternative<std::monostate>(value); }

  std::string name;
  EventValue value;
};

// Both keep the order in which parameters are sent.
using EventParameters = std::vector<EventParameter>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace ZepToolKit
