#pragma once

#include <string_view>

namespace engine {

/// Exceptions that escaped a sequence or a callback. Each ends only the code it came from.
struct Errors {
  /// How many there have been since launch.
  static int count();
  /// Logs and counts the exception being handled.
  static void reportCurrent(std::string_view where);

  /// Runs `callback`, reporting what it throws.
  template <class Callback>
  static void contain(std::string_view where, Callback&& callback) {
    try {
      callback();
    } catch (...) {
      reportCurrent(where);
    }
  }
};

}  // namespace engine
