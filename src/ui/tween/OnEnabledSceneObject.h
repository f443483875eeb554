#pragma once

#include "ui/tween/TweenEditor.h"

namespace game {

/// Raises `onStart` each time its object is switched on. It has no tween of its own.
class OnEnabledSceneObject final : public TweenEditor {
 public:
  /// Raises `onComplete` after `time` seconds, unless the object is switched off first.
  void finish(float time) { start(completeAfter(time)); }

 private:
  void whenEnabled() override { onStart(); }

  Sequence completeAfter(float time) {
    co_await seconds(time);
    onComplete();
  }
};

}  // namespace game
