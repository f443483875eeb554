/*
 * Prints lines at or above a threshold, stripped of markup, and passes every line unstripped to
 * the listeners. The threshold and the listeners are reset with each launch, while the printer
 * lasts as long as the process.
 */
#include "engine/core/Log.h"

#include "engine/core/PerRun.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace engine {

namespace {

PerRun<Log::Level> threshold(Log::Level::Info);
PerRun<Event<Log::Level, std::string_view>> lineWritten;

spdlog::logger& printer() {
  static spdlog::logger logger = [] {
    spdlog::logger made("log", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    made.set_pattern("%T.%e %^%l%$: %v");
    // write() applies the threshold itself, and spdlog's default level of info would drop debug
    // lines.
    made.set_level(spdlog::level::debug);
    return made;
  }();
  return logger;
}

/// The length of the markup tag that `text` starts with, or 0.
std::size_t tagLength(std::string_view text) {
  for (const std::string_view opening : {"<b>", "</b>", "<i>", "</i>", "<color=", "</color>"}) {
    // An opening that is never closed by a bracket is no tag and is printed as it stands.
    const std::size_t end = text.starts_with(opening) ? text.find('>') : std::string_view::npos;
    if (end != std::string_view::npos) return end + 1;
  }
  return 0;
}

std::string withoutMarkup(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const std::size_t tag = tagLength(text);
    if (tag == 0) plain += text.front();
    // Drops a whole tag or one character, so each pass shortens the text.
    text.remove_prefix(std::max<std::size_t>(tag, 1));
  }
  return plain;
}

}  // namespace

void Log::write(Level level, std::string_view line) {
  // Indexed by Level, so the order must match that enumeration.
  static constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                     spdlog::level::err};
  if (level >= *threshold) {
    printer().log(levels[static_cast<std::size_t>(level)], withoutMarkup(line));
  }
  written()(level, line);
}

void Log::setThreshold(Level level) { threshold = level; }

Event<Log::Level, std::string_view>& Log::written() { return lineWritten; }

}  // namespace engine
