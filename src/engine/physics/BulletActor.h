#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Pose.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine {

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// An object's presence in the simulation: a moving body, or scenery when it has no Body.
class BulletActor final {
 public:
  BulletActor(btDynamicsWorld& world, Object& owner, const Body* body);
  ~BulletActor();
  BulletActor(const BulletActor&) = delete;
  BulletActor& operator=(const BulletActor&) = delete;

  static const BulletActor& of(const btCollisionObject& object) {
    return *static_cast<const BulletActor*>(object.getUserPointer());
  }

  btRigidBody& rigidBody() { return *rigidBody_; }
  bool isTrigger() const { return !rigidBody_->hasContactResponse(); }

  /// Scenery: takes up its object's place. False if the object was resized, which takes a new
  /// actor.
  bool followObject();
  bool isWhereObjectIs() const;

  void recordStep();
  void showOnObject();

  void join(const CharacterJoint& joint, BulletActor& other);
  bool isJoined() const { return hinge_ != nullptr; }
  void unjoinFrom(const BulletActor& other);

  const ObjectRef object;
  /// The body at the end of its chain of joints. Actors of one figure pass through each other.
  const Lifetime figure;
  const int depth;  // in the hierarchy

 private:
  void unjoin();

  btDynamicsWorld& world_;
  Vec3 center_;
  Vec3 scale_;
  Mat4 placedAt_;
  PoseTrack track_;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btRigidBody> rigidBody_;
  std::unique_ptr<btHingeConstraint> hinge_;
};

}  // namespace engine
