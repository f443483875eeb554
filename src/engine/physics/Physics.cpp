/*
 * Passes the public physics calls on to the one PhysicsWorld service, and signs colliders and
 * bodies in and out of it. A Body is signed in only while it is enabled and not kinematic; its
 * impulses and velocity go through rigidBodyOf, whose null makes them do nothing or give zero.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld& world() { return service<PhysicsWorld>(); }
}  // namespace

Vec3 Physics::gravity() { return world().gravity(); }
void Physics::setGravity(Vec3 gravity) { world().setGravity(gravity); }

void Physics::setLayersCollide(int layerA, int layerB, bool collide) {
  world().setLayersCollide(layerA, layerB, collide);
}

std::vector<RayHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance) {
  return world().raycastAll(origin, direction, maxDistance);
}

void Collider::whenEnabled() { world().add(*this); }
void Collider::whenDisabled() { world().remove(*this); }

void Body::whenEnabled() {
  if (!kinematic_) world().add(*this);
}

void Body::whenDisabled() {
  if (!kinematic_) world().remove(*this);
}

void Body::setKinematic(bool kinematic) {
  // The flag is stored even if the body is not live, for whenEnabled to read later. Leaving when
  // nothing changed keeps a body from signing in twice.
  if (std::exchange(kinematic_, kinematic) == kinematic || !isLive()) return;
  kinematic ? world().remove(*this) : world().add(*this);
}

void Body::addImpulse(Vec3 impulse) {
  if (btRigidBody* body = world().rigidBodyOf(*this)) {
    addImpulseAt(impulse, fromBullet(body->getCenterOfMassPosition()));
  }
}

void Body::addImpulseAt(Vec3 impulse, Vec3 worldPoint) {
  if (btRigidBody* body = world().rigidBodyOf(*this)) {
    // A sleeping body is not moved by the step, so it has to be woken for the impulse to show.
    body->activate();
    body->applyImpulse(toBullet(impulse), toBullet(worldPoint) - body->getCenterOfMassPosition());
  }
}

Vec3 Body::velocity() const {
  const btRigidBody* body = world().rigidBodyOf(*this);
  return body ? fromBullet(body->getLinearVelocity()) : Vec3();
}

}  // namespace engine
