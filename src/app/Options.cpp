/*
 * Turns the command line into Options, starting from defaults that differ between the window and
 * the driver. CLI11 writes plain paths and flags straight into the fields, while values with a
 * form of their own go through a setter that parses them and calls refuse on bad text. That throws
 * a CLI11 error, so it ends in the same catch as the parser's own errors and leaves as EarlyExit.
 */
#include "app/Options.h"

#include "app/Numbers.h"
#include "engine/core/Time.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <ctime>
#include <random>

namespace app {

namespace {

// Both limits are themselves allowed.
constexpr int smallestSide = 64;
constexpr int largestSide = 4096;

/// CLI11 puts the option's name in front.
[[noreturn]] void refuse(const std::string& given, const std::string& expected) {
  throw CLI::ValidationError("\"" + given + "\" is not " + expected);
}

void addPreset(Options& options, const std::string& text) {
  // The split is at the first equals sign, so "a=b=c" stores "b=c" under "a". An empty value is
  // accepted, an empty key is not.
  const std::size_t equals = text.find('=');
  if (equals == 0 || equals == std::string::npos) refuse(text, "KEY=VALUE");
  const std::string value = text.substr(equals + 1);
  // "12" is stored as a number; "12x", "1.5" and a number too big for an int are stored as
  // strings.
  const auto number = parseNumber<int>(value);
  options.presets.emplace_back(text.substr(0, equals),
                               number ? engine::PrefValue(*number) : engine::PrefValue(value));
}

void setDate(Options& options, const std::string& text) {
  std::tm read{};
  // strptime gives null on a mismatch and otherwise the place where it stopped, so text left over
  // after the Z is refused too.
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &read);
  // tm counts years from 1900 and months from 0: 2026-01 is read as 126 and 0.
  const engine::DateTime date{read.tm_year + 1900, read.tm_mon + 1, read.tm_mday,
                              read.tm_hour,        read.tm_min,     read.tm_sec};
  // A day that the month does not have comes back as another date.
  if (!end || *end != '\0' || engine::DateTime::fromUnixTime(date.toUnixTime()) != date) {
    refuse(text, "a date like 2026-01-31T12:00:00Z");
  }
  options.date = date.toUnixTime();
}

void setSize(Options& options, const std::string& text) {
  // A side that is missing or is no number becomes 0, so the range check below refuses it as well.
  // "540" has no x, which leaves an empty text for the height.
  const std::size_t cross = std::min(text.find('x'), text.size());
  options.width = parseNumber<int>(text.substr(0, cross)).value_or(0);
  options.height = parseNumber<int>(text.substr(std::min(cross + 1, text.size()))).value_or(0);
  if (std::min(options.width, options.height) < smallestSide ||
      std::max(options.width, options.height) > largestSide) {
    refuse(text, "a size like 540x960, each side from " + std::to_string(smallestSide) + " to " +
                     std::to_string(largestSide));
  }
}

void setSeed(Options& options, const std::string& text) {
  // Parsing into an unsigned type takes no minus sign, so "-1" is refused and does not wrap to a
  // huge seed.
  const auto seed = parseNumber<std::uint64_t>(text);
  if (!seed) refuse(text, "a whole number of 0 or more");
  options.seed = *seed;
}

void setAds(Options& options, const std::string& text) {
  const auto mode = engine::enumFromName<platform::AdMode>(text);
  if (!mode) refuse(text, "fill, nofill or showfail");
  options.ads = *mode;
}

}  // namespace

Options parseOptions(Program program, std::vector<std::string> arguments) {
  const bool isDriver = program == Program::Driver;
  // The driver starts from seed 1, so its runs begin alike, and a window from a random one; --seed
  // replaces either.
  Options options{.seed = isDriver ? 1 : std::random_device()(), .logLinks = isDriver};

  CLI::App parser(isDriver ? "Plays Outnumber by commands on standard input, with no display."
                           : "Outnumber: beat what is smaller and take its number.",
                  isDriver ? "outnumber-drive" : "outnumber");
  // Options take these defaults when they are added, so this must come first. When an option is
  // repeated, its last value counts.
  parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // The callback runs during parse, after add has returned, so it holds its own copy of apply. The
  // reference to options is good because parse is called within this function.
  const auto add = [&](const char* name, const char* form, const char* help, auto apply) {
    return parser.add_option(name)->description(help)->type_name(form)->each(
        [&options, apply](const std::string& text) { apply(options, text); });
  };
  parser.add_option("--data", options.dataFolder, "Where the save and the journals live")
      ->type_name("DIR");
  // take_all undoes the rule of the last value, so each --set adds a preset.
  add("--set", "KEY=VALUE", "Store a preference before the game starts", addPreset)->take_all();
  parser.add_option("--level", options.levelFile, "Play this file as every campaign level")
      ->type_name("FILE");
  parser.add_option("--assets", options.assets, "The built assets, if not beside the program")
      ->type_name("DIR");
  add("--seed", "N", "The random seed", setSeed);
  add("--date", "DATE", "The clock at launch, as 2026-01-31T12:00:00Z", setDate);
  add("--size", "WxH", "The screen size in pixels (540x960)", setSize);
  add("--ads", "MODE", "What the local ad networks do: fill, nofill or showfail", setAds);
  parser.add_option("--remote-config", options.remoteConfig, "Remote values, as a JSON object")
      ->type_name("FILE|URL");
  parser.add_flag("--ios", options.isIos, "The device says that it runs iOS, not Android");
  parser.add_flag("--consent", options.requiresConsent, "Ads need the player's consent here");
  parser.add_flag("--dev", options.developerKeys, "Turn on keys D (erase the save) and R (reload)");
  if (isDriver) parser.add_flag("--draw", options.drawEveryFrame, "Draw and finish every frame");

  try {
    // CLI11 takes arguments from the back of the vector it is given, so it expects them reversed.
    std::ranges::reverse(arguments);
    parser.parse(arguments);
  } catch (const CLI::ParseError& error) {
    // The parser prints the help or the error and returns its own code; any code but 0 becomes 2.
    throw EarlyExit{parser.exit(error) == 0 ? 0 : 2};
  }
  return options;
}

}  // namespace app
