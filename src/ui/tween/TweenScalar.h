#pragma once

#include "ui/tween/TweenEditor.h"

namespace game {

/// Tweens one number. Scenes add it under one of the names below.
class TweenScalar : public TweenEditor {
 public:
  float valueFrom = 0;
  float valueTo = 1;

  void TweenPlay() override;

 private:
  virtual void apply(float value) = 0;
  /// Shows the start value while the tween waits out its delay.
  virtual void rewind() { apply(valueFrom); }
};

/// Fades the object's graphics and its canvas group.
class TweenAlphaTo final : public TweenScalar {
  void apply(float alpha) override;
};

class TweenFillAmountTo final : public TweenScalar {
  void apply(float amount) override;
  void whenTweenStarts() override;
};

/// Only reports its value. Unlike the others, it does not play when it is enabled.
class TweenValueTo final : public TweenScalar {
 public:
  Event<float> onUpdate;

 private:
  void apply(float value) override { onUpdate(value); }
  void rewind() override {}
  void whenEnabled() override {}
  void whenTweenStarts() override;
};

}  // namespace game
