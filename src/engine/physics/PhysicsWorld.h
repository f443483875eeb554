#pragma once

#include "engine/core/Services.h"
#include "engine/physics/BulletActor.h"
#include "engine/physics/Physics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// The 3D simulation. Components only sign in and out; their actors are made when something first
/// moves or a ray is cast, so a board on which nobody has fallen costs nothing.
class PhysicsWorld final : public System, private btOverlapFilterCallback {
 public:
  PhysicsWorld();

  void add(Collider& collider) { colliders_.push_back({collider}); }
  void remove(const Collider& collider);
  void add(Body& body) { arriving_.emplace_back(body); }
  void remove(const Body& body);
  /// Null unless the body is being simulated.
  btRigidBody* rigidBodyOf(const Body& body);

  Vec3 gravity() const { return fromBullet(world_.getGravity()); }
  void setGravity(Vec3 gravity);
  void setLayersCollide(int layerA, int layerB, bool collide);
  std::vector<RayHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance);

  void simulate(float seconds) override;
  void animate(float scaledSeconds) override;

 private:
  struct SignedInCollider {
    Ref<Collider> collider;
    std::unique_ptr<BulletActor> scenery;
  };
  struct Touch {
    ObjectRef first;
    ObjectRef second;
    Vec3 point;
    bool isTrigger = false;
  };

  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

  BulletActor* findBody(const Object& object) const;
  void admitBodies();
  void updateScenery();
  void wakeAll();
  /// How finely to cut a step so that nothing passes through a wall; 0 while everything sleeps.
  int substepsFor(float seconds) const;
  void gatherTouches();
  void reportNewTouches();
  static void report(const Touch& touch, ObjectRef to, ObjectRef other);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  std::vector<SignedInCollider> colliders_;
  std::vector<Ref<Body>> arriving_;
  std::vector<std::unique_ptr<BulletActor>> bodies_;  // parents before their children
  std::vector<Touch> touches_;
  std::vector<Touch> earlierTouches_;
  std::array<std::uint32_t, 32> ignoredLayers_{};
};

}  // namespace engine
