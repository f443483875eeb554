/*
 * Computes easing curves from one "in" function for each family. ease() handles the curves outside
 * the families first, then finds the family and the form from the position in the enum.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1, with time stretched to 0 to 2.75. The second, for example,
// is 1 at x = 1, dips to 0.75 at 1.5 and is back at 1 at 2.
float bounceOut(float t) {
  constexpr float span = 2.75f;
  const auto arc = [t](float middle, float top) {
    const float x = t * span - middle;
    return x * x + top;
  };
  if (t < 1 / span) return arc(0, 0);
  if (t < 2 / span) return arc(1.5f, 0.75f);
  return t < 2.5f / span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of Ease. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> families{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t == 0 ? 0 : std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return 1 - bounceOut(1 - t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * pi / 3); },
};
// Checks the number of families but not their order, which must follow the enum by hand.
static_assert(static_cast<std::size_t>(Ease::Linear) == families.size() * 3);

}  // namespace

float ease(Ease curve, float t) {
  t = std::clamp(t, 0.f, 1.f);
  // Comes before the test of the ends, because this curve ends at 0 and not at 1.
  if (curve == Ease::Punch) return t == 1 ? 0 : std::sin(6 * pi * t) * (1 - t) * (1 - t);
  // Gives exact ends, which some formulas only come close to.
  if (t == 0 || t == 1 || curve == Ease::Linear) return t;
  if (curve == Ease::Spring) return 1 - std::cos(3.5f * pi * t) * std::exp(-5 * t);

  // OutCubic is 4: 4 / 3 picks the second family and 4 % 3 the "out" form, so at 0.5 it gives 1 -
  // 0.125 = 0.875.
  const auto index = static_cast<std::size_t>(curve);
  const auto in = families[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
