/*
 * Sends each vibration request straight to the platform device, looked up afresh at every call, so
 * nothing is kept here.
 */
#include "ui/Vibration.h"

#include "platform/Device.h"
#include "engine/core/Services.h"

#include <array>

namespace game::Vibration {
namespace {

platform::Device& device() { return engine::service<platform::Device>(); }

}  // namespace

void Vibrate() { device().vibrate(); }

void Vibrate(std::int64_t milliseconds) { device().vibrate(milliseconds); }

void Vibrate(std::span<const std::int64_t> pattern, int repeat) {
  device().vibrate(pattern, repeat);
}

void VibratePop() { Vibrate(15); }

void VibratePeek() { Vibrate(25); }

// Waits 0 ms, pulses for 5, pauses for 5 and pulses for 5 again.
void VibrateNope() { Vibrate(std::array<std::int64_t, 4>{0, 5, 5, 5}, -1); }

void Cancel() { device().cancelVibration(); }

}  // namespace game::Vibration
