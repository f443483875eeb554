#pragma once

#include "engine/core/Event.h"

#include <fmt/core.h>

#include <string_view>

namespace engine {

/// The log, on standard error. Text from outside goes in as an argument: `Log::info("{}", text)`.
struct Log {
  enum class Level { Debug, Info, Warning, Error };

  template <class... Values>
  static void debug(fmt::format_string<Values...> format, Values&&... values) {
    write(Level::Debug, fmt::vformat(format, fmt::make_format_args(values...)));
  }
  template <class... Values>
  static void info(fmt::format_string<Values...> format, Values&&... values) {
    write(Level::Info, fmt::vformat(format, fmt::make_format_args(values...)));
  }
  template <class... Values>
  static void warning(fmt::format_string<Values...> format, Values&&... values) {
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(values...)));
  }
  template <class... Values>
  static void error(fmt::format_string<Values...> format, Values&&... values) {
    write(Level::Error, fmt::vformat(format, fmt::make_format_args(values...)));
  }

  /// The markup tags <b>, <i> and <color=...> are left out of what is printed.
  static void write(Level level, std::string_view line);
  /// Lines below this level are not printed. It starts as Info.
  static void setThreshold(Level level);
  /// Raised for every line, printed or not, with its markup.
  static Event<Level, std::string_view>& written();
};

}  // namespace engine
