#pragma once

#include "data/Prelude.h"

namespace game {

/// Sends an object along an arc or a straight line, and then tells of its arrival. A new jump or
/// throw replaces the running one of its kind.
class SkillsGun final : public Component {
 public:
  struct JumpDef {
    ObjectRef target;
    Vec3 destination;
    float maxOffset = 0;  // the arc's height
    float time = 1;       // seconds at the starting pace, which then quickens
    int type = 0;         // 0 bulges up or down, any other sideways
    Action e;             // raised on arrival; may be empty
    float delayTime = 0;
    bool isDontDestroy = false;
  };

  struct ThrowDef {
    ObjectRef target;  // destroyed on arrival
    Vec3 destination;
    float maxOffset = 0;  // the extra scale half way
    float time = 1;
    Action e;
  };

  SequenceHandle activeJumpCoroutine;
  bool isStartJump = false;
  SequenceHandle activeThrowCoroutine;
  bool isStartThrow = false;

  void Jump(JumpDef jump);
  void Throw(ThrowDef toss);

  /// From 0 to a little over 1.
  float JumpProgress() const { return jumpProgress_; }
  float ThrowProgress() const { return throwProgress_; }

 private:
  Sequence jumping(JumpDef jump);
  Sequence throwing(ThrowDef toss);

  float jumpProgress_ = 0;
  float throwProgress_ = 0;
};

}  // namespace game
