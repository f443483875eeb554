#pragma once

#include "platform/Device.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

/// A desktop that answers as a phone would. What it claims to be can be changed at any time.
class LocalDevice final : public Device {
 public:
  explicit LocalDevice(const std::filesystem::path& dataFolder);

  PlatformKind kind() const override { return platformKind; }
  int sdkLevel() const override { return kind() == PlatformKind::Android ? androidSdkLevel : 0; }
  std::string deviceId() const override;
  Language language() const override;
  std::chrono::minutes utcOffset(std::chrono::sys_seconds moment) const override;
  std::string applicationId() const override;
  std::string applicationVersion() const override;
  bool isNetworkReachable() const override { return isOnline; }
  void openLink(const std::string& url) override;
  void vibrate() override;
  void vibrate(std::int64_t milliseconds) override;
  void vibrate(std::span<const std::int64_t> pattern, int repeat) override;
  void cancelVibration() override { lastVibration.clear(); }
  void requestPermission(const std::string& permission,
                         std::function<void(bool granted)> onAnswer) override;

  // Switches

  bool isOnline = true;
  /// Otherwise links are only logged.
  bool opensLinks = false;
  PlatformKind platformKind = PlatformKind::Android;
  int androidSdkLevel = 34;
  /// A desktop has no permission dialog; this is the answer given in its place.
  bool grantsPermissions = true;
  /// While empty, these two are the desktop's own.
  std::optional<Language> chosenLanguage;
  std::optional<std::chrono::minutes> chosenUtcOffset;

  // What it has been asked to do. A desktop has no motor, so vibrations are only noted.

  std::string lastLink;
  int vibrationCount = 0;
  /// Pauses and pulses in milliseconds: {0, 30} for a single pulse of 30.
  std::vector<std::int64_t> lastVibration;

 private:
  std::filesystem::path idFile_;
  mutable std::string id_;
};

}  // namespace platform
