/*
 * Evaluates keyframed curves by finding the two keys around a time and blending their values and
 * slopes with a cubic.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace engine {

Curve Curve::linear(float from, float to) {
  const float slope = to - from;
  return {{{0, from, slope, slope}, {1, to, slope, slope}}};
}

Curve Curve::smooth(float from, float to) { return {{{0, from}, {1, to}}}; }

float Curve::evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than `time`, so the span below is above zero even where two keys share a
  // time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& last = *(next - 1);
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  const float rise = (next->value - last.value) * t * t * (3 - 2 * t);
  // For linear() at 0.25, rise is 0.15625 and bend 0.09375, which together give 0.25.
  const float bend = span * t * (1 - t) * (last.outSlope * (1 - t) - next->inSlope * t);
  return last.value + rise + bend;
}

}  // namespace engine
