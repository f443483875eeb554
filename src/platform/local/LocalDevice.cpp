/*
 * Answers questions about the device from the desktop itself, from an id file in the data folder,
 * or from the public switches. A chosen language or UTC offset wins over what the system reports.
 * What a desktop cannot do is noted or answered in its place: the vibration overloads all end in
 * the one that stores the pattern and counts it, and a permission request gets its answer through
 * LaterCalls.
 */
#include "platform/local/LocalDevice.h"

#include "platform/local/LaterCalls.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <array>
#include <ctime>
#include <fstream>
#include <memory>
#include <random>
#include <string_view>

namespace platform {

namespace {

constexpr std::int64_t kUsualPulse = 250;  ///< Milliseconds.

// Expects a bare language code without a country. Several codes may share a language, as "nb" and
// "nn" do, and a code that is not in the table gives Unknown.
Language languageOf(std::string_view code) {
  using enum Language;
  static constexpr std::pair<std::string_view, Language> kCodes[] = {
      {"af", Afrikaans},  {"ar", Arabic},        {"be", Belarusian}, {"bg", Bulgarian},
      {"ca", Catalan},    {"cs", Czech},         {"da", Danish},     {"de", German},
      {"el", Greek},      {"en", English},       {"es", Spanish},    {"et", Estonian},
      {"eu", Basque},     {"fi", Finnish},       {"fo", Faroese},    {"fr", French},
      {"he", Hebrew},     {"hr", SerboCroatian}, {"hu", Hungarian},  {"id", Indonesian},
      {"is", Icelandic},  {"it", Italian},       {"ja", Japanese},   {"ko", Korean},
      {"lt", Lithuanian}, {"lv", Latvian},       {"nb", Norwegian},  {"nl", Dutch},
      {"nn", Norwegian},  {"pl", Polish},        {"pt", Portuguese}, {"ro", Romanian},
      {"ru", Russian},    {"sk", Slovak},        {"sl", Slovenian},  {"sr", SerboCroatian},
      {"sv", Swedish},    {"th", Thai},          {"tr", Turkish},    {"uk", Ukrainian},
      {"vi", Vietnamese}, {"zh", Chinese}};
  for (const auto& [known, language] : kCodes) {
    if (known == code) return language;
  }
  return Unknown;
}

}  // namespace

LocalDevice::LocalDevice(const std::filesystem::path& dataFolder)
    : idFile_(dataFolder / "device-id") {}

// Tries memory, then the file, and only then makes a new id. If the file cannot be written, the id
// still holds for the life of this object.
std::string LocalDevice::deviceId() const {
  if (id_.empty()) std::ifstream(idFile_) >> id_;
  if (id_.empty()) {
    // Not the game's random stream: whether an id exists yet must not change how a seed plays.
    std::random_device entropy;
    // Each draw is padded to eight hex digits, so a draw of 0x2a becomes 0000002a and the length
    // stays the same.
    id_ = fmt::format("{:08x}{:08x}", entropy(), entropy());
    std::ofstream(idFile_) << id_ << '\n';
  }
  return id_;
}

Language LocalDevice::language() const {
  if (chosenLanguage) return *chosenLanguage;
  // SDL allocates the list and leaves it to the caller to free. Its first entry is the most
  // preferred language.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? languageOf(locales->language) : Language::Unknown;
}

std::chrono::minutes LocalDevice::utcOffset(std::chrono::sys_seconds moment) const {
  if (chosenUtcOffset) return *chosenUtcOffset;
  const std::time_t time = moment.time_since_epoch().count();
  std::tm local{};
  localtime_r(&time, &local);
  // `tm_gmtoff` is in seconds east of UTC, so 19800 gives 330 minutes.
  return std::chrono::minutes(local.tm_gmtoff / 60);
}

std::string LocalDevice::applicationId() const { return "example.outnumber"; }

std::string LocalDevice::applicationVersion() const { return OUTNUMBER_VERSION; }

void LocalDevice::openLink(const std::string& url) {
  lastLink = url;
  if (!opensLinks) {
    engine::Log::info("Open link: {}", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    engine::Log::warning("Cannot open {}: {}", url, SDL_GetError());
  }
}

void LocalDevice::vibrate() { vibrate(kUsualPulse); }

void LocalDevice::vibrate(std::int64_t milliseconds) {
  vibrate(std::array<std::int64_t, 2>{0, milliseconds}, -1);
}

void LocalDevice::vibrate(std::span<const std::int64_t> pattern, int /*repeat*/) {
  lastVibration.assign(pattern.begin(), pattern.end());
  ++vibrationCount;
}

void LocalDevice::requestPermission(const std::string& /*permission*/,
                                    std::function<void(bool)> onAnswer) {
  // The switch is read now: flipping it before the answer arrives does not change this answer.
  LaterCalls::post(std::bind_front(std::move(onAnswer), grantsPermissions));
}

}  // namespace platform
