/*
 * Gives the game small helpers for text, numbers and scene objects. None of them keeps state of
 * its own. GetPlatform(), loadText() and getRandom() reach for engine facilities, while the others
 * work from their arguments alone.
 */
#include "data/StaticVar.h"

#include "platform/Device.h"
#include "engine/assets/Assets.h"
#include "engine/core/Services.h"

#include <charconv>
#include <numeric>

namespace game::StaticVar {

// Any device that is not iOS is reported as Android.
PlatformType GetPlatform() {
  const bool isIos = service<platform::Device>().kind() == platform::PlatformKind::IOS;
  return isIos ? PlatformType::IOS : PlatformType::Android;
}

bool IsInt(std::string_view text) {
  text = trim(text);
  // from_chars() takes a minus but no plus, so one plus is dropped first. "+-5" keeps its plus and
  // so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Text left over, as in "12a", or a value out of range, as in "2147483648", gives false.
  return error == std::errc() && stop == end;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // For blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty view.
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Starting with one empty part keeps the empty ones: "a,,b" gives "a", "" and "b".
  std::vector<std::string> parts(1);
  for (const char character : text) {
    if (character == separator) {
      parts.emplace_back();
    } else {
      parts.back() += character;
    }
  }
  return parts;
}

std::string convertTimeLength(int value) { return fmt::format("{:02}", value); }

std::string loadText(std::string_view path) { return Assets::read(fmt::format("{}.json", path)); }

/// Summed unsigned, so that a large total wraps around instead of overflowing.
int totalArrayValue(std::span<const int> values) {
  const auto add = [](std::uint32_t sum, int value) {
    return sum + static_cast<std::uint32_t>(value);
  };
  return static_cast<int>(std::accumulate(values.begin(), values.end(), std::uint32_t{0}, add));
}

int getRandom(int count) {
  const int draw = Random::range(0, 10000);
  // A draw of 9999 with a count of 7 gives 3. Testing for 0 first avoids a division by zero.
  return count == 0 ? draw : draw % count;
}

Vec2 Rotate(Vec2 v, float degrees) {
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

void setActiveChildTransform(ObjectRef parent, std::string_view childName) {
  // Only direct children are compared. A name that none of them has hides them all.
  for (const ObjectRef child : parent->children()) child->setActive(child->name == childName);
}

}  // namespace game::StaticVar
