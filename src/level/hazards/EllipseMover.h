#pragma once

#include "data/Prelude.h"
#include "engine/tween/Curve.h"

namespace game {

/// Runs `objectMove` around an ellipse in its local x-z plane, one step each physics step.
class EllipseMover : public Component {
 public:
  struct Progress {
    float point = 0;    // from -1 at one end of the track to 1 at the other
    int direction = 1;  // +1 or -1
  };

  float startProcess = 0;
  Vec2 elipSize;        // the half-widths along x and z
  float timeMove = 4;   // seconds for a lap
  float timeDelay = 0;  // seconds before the first move
  bool directionMoveClockwise = false;
  Progress processMove;
  ObjectRef objectMove;
  Curve animationCurve = Curve::linear();  // from the track's middle to its end
  bool isMove = false;

  /// Shows the start of the motion without starting it.
  virtual void renderStartPos();

 protected:
  EllipseMover() = default;

 private:
  void whenStarted() override;
  void fixedUpdate() override;

  Sequence setOff();
  void rewind();
  void turnAtEnds();
  void place() const;
};

}  // namespace game
