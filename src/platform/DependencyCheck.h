#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class DependencyStatus {
  Available,
  Unavailable,
  /// The check itself broke down, so nothing is known.
  CheckFailed
};

constexpr std::string_view nameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Unavailable:
      return "Unavailable";
    case DependencyStatus::CheckFailed:
      return "CheckFailed";
  }
  return {};
}

/// Finds out whether analytics, remote config and messaging can run on this device.
class DependencyCheck {
 public:
  virtual ~DependencyCheck() = default;

  /// Answers on a later frame.
  virtual void checkAndFix(std::function<void(DependencyStatus)> onDone) = 0;
};

}  // namespace platform
