#pragma once

namespace engine {

// clang-format off
enum class Ease {
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBounce, OutBounce, InOutBounce,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  Linear,
  Spring,  // overshoots and settles
  Punch,   // swings about the start and ends there
};
// clang-format on

/// The curve's value at `t`, which is held to [0, 1].
float ease(Ease curve, float t);

}  // namespace engine
