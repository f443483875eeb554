#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

#include <cstdint>

namespace engine {

class Graphic;
struct Appearance;

/// The other side of a collision or of a trigger entry.
struct Contact {
  ObjectRef other;  // the object that carries the other collider
  Vec3 point;
};

/// A piece of behaviour on an object. Its constructor only sets fields: it has no object yet.
class Component : public Tracked {
 public:
  Object& object() const { return *object_; }

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool isLive() const { return live_; }
  /// Removes this component alone, at the end of the frame.
  void destroy();

  /// Runs the sequence's first step at once. It ends with this component, with `scope`, or when the
  /// object is deactivated; on an inactive object it does not start.
  SequenceHandle start(Sequence sequence, Lifetime scope = nullptr);
  void stopSequences() { ++sequenceEpoch_; }

  /// Calls `action` after `delay` seconds of game time, active or not, unless this component or
  /// `scope` has ended by then.
  SequenceHandle after(float delay, Action action, Lifetime scope = nullptr);
  void cancelDelayedCalls() { ++delayedCallEpoch_; }

 protected:
  /// As it is added to its object, active or not: the rest of that may not be built yet.
  virtual void whenAttached() {}
  /// Once, when the object is first active in the hierarchy, even if this component is disabled.
  /// Everything that appears together is created before any of it is enabled.
  virtual void whenCreated() {}
  /// Each time the component becomes live.
  virtual void whenEnabled() {}
  /// Once, before the first update.
  virtual void whenStarted() {}
  virtual void whenDisabled() {}
  /// Only if it was created. Its object and the rest of the scene can still be reached.
  virtual void whenDestroyed() {}

  virtual void whenPaused(bool /*paused*/) {}
  virtual void whenFocused(bool /*focused*/) {}
  /// Before the teardown, while the whole scene still stands.
  virtual void whenQuitting() {}

  /// A collider of this object began to touch another.
  virtual void whenCollided(const Contact& /*contact*/) {}
  /// Something entered this object's trigger, or this object entered one.
  virtual void whenTriggered(const Contact& /*contact*/) {}

 private:
  friend class Object;
  friend class World;
  friend class PhysicsWorld;
  friend class DrawList;
  friend struct Task;

  enum class Phase : std::uint8_t { FixedUpdate, Update, LateUpdate };

  // While live. A component that leaves one of these alone is not asked again.
  virtual void fixedUpdate() { skip(Phase::FixedUpdate); }
  virtual void update() { skip(Phase::Update); }
  virtual void lateUpdate() { skip(Phase::LateUpdate); }

  // Asked of every live component each time the scene is drawn, where casts would be too slow.
  virtual void describe(Appearance& /*appearance*/) const {}
  virtual Graphic* asGraphic() { return nullptr; }

  static constexpr std::uint8_t bit(Phase phase) { return 1 << static_cast<int>(phase); }
  void skip(Phase phase) { skippedPhases_ |= bit(phase); }
  void create();
  void refreshLiveness();
  void retire();

  Object* object_ = nullptr;
  std::uint32_t sequenceEpoch_ = 0;
  std::uint32_t delayedCallEpoch_ = 0;
  std::uint8_t skippedPhases_ = 0;
  std::uint8_t listedPhases_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  bool doomed_ = false;
};

}  // namespace engine
