/*
 * Keeps a list of custom remote keys with their texts and converts a text each time a typed getter
 * asks for it. Keys set at run time wait in a list of their own. mergeCustomKeys adds entries to
 * the main list, and copyCustomValues then replaces their texts with those of the service. The
 * main list is optional, and looking up a key before it exists throws RemoteConfigError.
 */
#include "toolkit/RemoteValue.h"
#include "toolkit/ZepRemoteConfig.h"
#include "engine/core/Services.h"

#include <algorithm>

namespace ZepToolKit {

namespace {

// The result points into the vector, so it is good only until entries are added or removed.
const std::string* findValue(const std::vector<CustomRemoteConfig>& entries, std::string_view key) {
  const auto found = std::ranges::find(entries, key, &CustomRemoteConfig::key);
  return found == entries.end() ? nullptr : &found->value;
}

// A missing key gives 0, but a key whose text is empty or unreadable throws.
template <class Number>
Number numberOrZero(std::string_view key, const std::string* text) {
  return text ? toNumber<Number>(key, *text) : 0;
}

}  // namespace

bool ZepRemoteConfig::SetRuntimeCustomConfig(std::string key, std::string value) {
  if (key.empty()) {
    LogDebug("[ERROR] Set Runtime Remote Config Key is Null Or Empty");
    return false;
  }
  // Only the runtime keys are searched here, and the value set first stays.
  if (findValue(runtimeCustomRemoteConfigs, key)) {
    LogDebug("ERROR: Set Runtime Remote Config Duplicate Key " + key);
    return false;
  }
  runtimeCustomRemoteConfigs.push_back({std::move(key), std::move(value)});
  return true;
}

void ZepRemoteConfig::mergeCustomKeys(const std::vector<CustomRemoteConfig>& entries,
                                      std::string_view origin) {
  for (const CustomRemoteConfig& entry : entries) {
    // The first entry with a key wins, even within one list, because each entry is added before
    // the next is checked.
    if (findCustomValue(entry.key)) {
      LogDebug(fmt::format("ERROR: {} Remote Config Duplicate Key {}", origin, entry.key));
    } else {
      customRemoteConfigs->push_back(entry);
    }
  }
}

void ZepRemoteConfig::copyCustomValues() {
  LogDebug("== Init Custom Remote Config ==");
  for (auto& [key, value] : customRemoteConfigs.value()) {
    value = service<platform::RemoteConfig>().value(key);
    LogKeyValue(key, value);
  }
}

const std::string* ZepRemoteConfig::findCustomValue(std::string_view key) const {
  if (!customRemoteConfigs) throw RemoteConfigError("The remote config is not ready");
  return findValue(*customRemoteConfigs, key);
}

// A text such as "3000000000" is too large for a 32-bit int and throws here, while
// GetLongCustomConfig reads it.
int ZepRemoteConfig::GetIntCustomConfig(std::string_view key) const {
  return numberOrZero<int>(key, findCustomValue(key));
}

std::int64_t ZepRemoteConfig::GetLongCustomConfig(std::string_view key) const {
  return numberOrZero<std::int64_t>(key, findCustomValue(key));
}

double ZepRemoteConfig::GetDoubleCustomConfig(std::string_view key) const {
  return numberOrZero<double>(key, findCustomValue(key));
}

float ZepRemoteConfig::GetFloatCustomConfig(std::string_view key) const {
  return numberOrZero<float>(key, findCustomValue(key));
}

std::string ZepRemoteConfig::GetStringCustomConfig(std::string_view key) const {
  const std::string* text = findCustomValue(key);
  return text ? *text : std::string();
}

// Stricter about words than the built-in flags: "1" throws, though " TRUE " is trimmed and read as
// true. A missing key is false.
bool ZepRemoteConfig::GetBoolCustomConfig(std::string_view key) const {
  const std::string* text = findCustomValue(key);
  if (!text) return false;
  const std::string word = lowerCase(trimmed(*text));
  if (word != "true" && word != "false") failToConvert(key, *text, "True or False");
  return word == "true";
}

}  // namespace ZepToolKit
