#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// What a tween changes, and how.
struct Motion {
  /// Two tweens of one property on one object would fight; those of `Shared` do not.
  enum class Property { Shared, Position, Rotation, Scale, Alpha };
  using Apply = std::function<void(Object&, float progress)>;

  Property property = Property::Shared;
  /// Reads the start values when the delay is over.
  std::function<Apply(Object&)> begin;
  /// A shake, which must not leave its object displaced, is taken to its end when it is stopped.
  bool finishWhenStopped = false;
};

class TweenRunner final {
 public:
  void add(ObjectRef target, Motion motion, TweenDef def);
  void stopIf(const std::function<bool(const Object&)>& isAffected);
  void advance();
  int aliveCount() const;

 private:
  struct Running {
    ObjectRef target;
    Motion motion;
    TweenDef def;
    Motion::Apply apply;  // empty until it has begun
    double elapsed = 0;   // in the current pass; negative during the delay
    bool backwards = false;
    bool ended = false;

    void stop();
  };

  void advance(Running& tween);
  void begin(Running& tween);

  std::vector<std::unique_ptr<Running>> tweens_;
};

}  // namespace engine
