/*
 * Finds a named button once and drums on its place, so that tests can show an action happens a
 * single time.
 */
#include "MetaFixture.h"

#include "app/Observation.h"
#include "engine/core/Screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace support {

void MetaFixture::hammer(const std::string& button) {
  wait(0.5);
  const auto buttons = app::observe::buttons();
  const auto target = std::ranges::find_if(buttons, [&](auto& b) { return b.name == button; });
  ASSERT_NE(target, buttons.end()) << button;

  const engine::Vec2 spot = target->screenPosition;
  for (int taps = 0; taps < 10; ++taps) {
    // Buttons measure height from the bottom and presses from the top: on a screen 1000 high, 200
    // becomes 800.
    play(fmt::format("press {:.0f} {:.0f}", spot.x, engine::Screen::size().y - spot.y));
    play("release");
  }
}

}  // namespace support
