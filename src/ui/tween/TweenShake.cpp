/*
 * Waits out the lead-in, then shakes the property that type selects; type, amount and timing are
 * read at that moment, not at TweenPlay().
 */
#include "ui/tween/TweenShake.h"

namespace game {

void TweenShake::TweenPlay() {
  after(kLeadInSeconds, [this] { shake(); });
}

void TweenShake::shake() {
  switch (type) {
    case Type::Position:
      return Tween::shakePosition(object(), amount, timing());
    case Type::Rotation:
      return Tween::shakeRotation(object(), amount, timing());
    case Type::Scale:
      return Tween::shakeScale(object(), amount, timing());
  }
}

}  // namespace game
