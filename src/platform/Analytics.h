/*
 * Defines the interface through which events and user properties are sent, with each event
 * parameter holding a text, a 64-bit integer or a double.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// The analytics back end.
class Analytics {
 public:
  using Value = std::variant<std::string, std::int64_t, double>;
  struct Parameter {
    std::string name;
    Value value;
  };

  virtual ~Analytics() = default;

  virtual void logEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
  virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
