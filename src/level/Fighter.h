#pragma once

#include "level/FloorActor.h"

namespace engine {
class Body;
}

namespace game {

class RagdollHelper;

/// The hero or an enemy: it strikes, is struck, and dies as a ragdoll.
class Fighter : public FloorActor {
 public:
  bool isDead = false;
  ObjectRef damagePos;  ///< Its children are the top, middle and bottom hit points.
  Ref<RagdollHelper> ragdollHelper;
  Ref<Body> rootRigidbody;  ///< Takes the killing blow.

  virtual std::string idleState() const = 0;
  /// What the names of its attacks begin with.
  virtual std::string attackState() const = 0;

  /// Plays a state once, and goes back to standing.
  void act(std::string state, float crossFadeTime = 0, float crossFadeToIdle = 0);
  /// `height` is "Top", "Middle" or "Bottom"; any other text gives `damagePos` itself.
  Vec3 hitPoint(std::string_view height) const;

 protected:
  /// The dead are brought this far forward, in front of the living.
  static constexpr float kFallDepth = -5;

  void collapse(Vec3 force);
};

}  // namespace game
