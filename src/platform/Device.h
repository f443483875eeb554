#pragma once

#include "platform/Language.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace platform {

enum class PlatformKind { Android, IOS };

/// The phone the game runs on. Reached as `engine::service<platform::Device>()`.
class Device {
 public:
  virtual ~Device() = default;

  virtual PlatformKind kind() const = 0;
  /// The Android API level; 0 on other platforms.
  virtual int sdkLevel() const = 0;
  /// Stays the same for as long as the game is installed.
  virtual std::string deviceId() const = 0;
  virtual Language language() const = 0;
  /// Local time minus UTC at that moment.
  virtual std::chrono::minutes utcOffset(std::chrono::sys_seconds moment) const = 0;

  /// The name the store knows the game by.
  virtual std::string applicationId() const = 0;
  virtual std::string applicationVersion() const = 0;

  /// Whether there is any network, which does not promise that the internet answers.
  virtual bool isNetworkReachable() const = 0;
  /// Hands the address to the browser or the store.
  virtual void openLink(const std::string& url) = 0;

  /// One pulse of the device's usual length.
  virtual void vibrate() = 0;
  virtual void vibrate(std::int64_t milliseconds) = 0;
  /// `pattern` alternates pauses and pulses in milliseconds, starting with a pause. It loops from
  /// the index `repeat`, or plays once when that is -1.
  virtual void vibrate(std::span<const std::int64_t> pattern, int repeat) = 0;
  virtual void cancelVibration() = 0;

  /// Asks the player; the answer comes on a later frame.
  virtual void requestPermission(const std::string& permission,
                                 std::function<void(bool granted)> onAnswer) = 0;
};

}  // namespace platform
