/*
 * Drives a vector property by a progress from 0 to 1.
 */
#include "ui/tween/TweenVector.h"

namespace game {

void TweenVector::TweenPlay() {
  if (rewind_ != Rewind::Never) apply(valueFrom);
  // The difference is fixed at play: from 2 to 6 it is 4, so a progress of 0.5 gives 2 + 4 * 0.5 =
  // 4.
  const auto onUpdate = [this, transition = valueTo - valueFrom](float progress) {
    apply(valueFrom + transition * progress);
  };
  Tween::value(object(), 0, 1, onUpdate, timing());
}

void TweenVector::whenTweenStarts() {
  if (rewind_ == Rewind::OnPlayAndStart) apply(valueFrom);
  onStart();
}

}  // namespace game
