#pragma once

#include <cstdint>
#include <span>

/// The device's vibrator, whatever the player's setting says. The game goes through UIController.
namespace game::Vibration {

void Vibrate();
void Vibrate(std::int64_t milliseconds);
/// Pauses and pulses in turn, in milliseconds. It loops from the index `repeat`; -1 plays it once.
void Vibrate(std::span<const std::int64_t> pattern, int repeat);
void VibratePop();
void VibratePeek();
void VibrateNope();
void Cancel();

constexpr bool HasVibrator() { return true; }
constexpr bool isAndroid() { return true; }

}  // namespace game::Vibration
