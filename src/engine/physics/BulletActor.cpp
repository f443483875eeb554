/*
 * Stands in for one object in Bullet: the constructor builds a shape and a rigid body from the
 * object's collider and adds them to the world, and the destructor takes them out, so the world
 * must outlive the actor. With a Body, the simulation leads, and recordStep and then showOnObject
 * carry its pose to the object. Without one, the object leads and followObject moves the rigid
 * body after it. A limb's actor owns the hinge to its trunk.
 */
#include "engine/physics/BulletActor.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

btTransform toBullet(const Pose& pose) {
  const Quat q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), engine::toBullet(pose.position));
}

Pose poseOf(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {fromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

std::unique_ptr<btCollisionShape> makeShape(const Collider& collider, Vec3 scale) {
  // A mirrored object has a negative scale, which no shape can take, and a flat one would have no
  // thickness, hence the least extent of 0.01.
  const Vec3 size = glm::max(glm::abs(collider.size * scale), 0.01f);
  switch (collider.shape) {
    case Collider::Shape::Sphere:
      return std::make_unique<btSphereShape>(size.x / 2);
    case Collider::Shape::Capsule:
      // Bullet measures a capsule's height between the centres of its caps: a size of 1 by 3 gives
      // a radius of 0.5 and a height of 2. One wider than it is high becomes a sphere.
      return std::make_unique<btCapsuleShape>(size.x / 2, std::max(size.y - size.x, 0.f));
    case Collider::Shape::Box:
      break;
  }
  return std::make_unique<btBoxShape>(engine::toBullet(size / 2.f));
}

int depthOf(const Object& object) { return object.parent() ? 1 + depthOf(*object.parent()) : 0; }

// Follows the joints from body to body: with a hand joined to an arm and the arm to a trunk, all
// three get the trunk. An object without a joint is its own figure.
Lifetime figureOf(Object& limb) {
  Object* reached = &limb;
  constexpr int longestChain = 64;  // joints that form a ring have no end
  for (int i = 0; i < longestChain; ++i) {
    const Ref<CharacterJoint> joint = reached->get<CharacterJoint>();
    if (!joint || !joint->connectedBody) break;
    reached = &joint->connectedBody->object();
  }
  return reached;
}

/// The joint's limits as turns about the world's z from the present pose, in radians.
Vec2 limitsFromHere(const CharacterJoint& joint, const Object& limb, const Object& trunk) {
  const glm::mat3 trunkAxes = axesOf(trunk);
  // The transpose is the inverse here, as the axes are at right angles and of length 1. The result
  // is the limb's y axis as the trunk sees it: (0, 1) is a bend of 0, and (-0.5, 0.87) one of 30
  // degrees.
  const Vec3 up = glm::transpose(trunkAxes) * axesOf(limb)[1];
  const float bend = glm::degrees(std::atan2(-up.x, up.y));
  const float middle = (joint.lowLimit + joint.highLimit) / 2;
  // Takes the shorter way round: with a middle of 180 and a bend of -170, the difference of -350
  // becomes 10.
  const float fromMiddle = std::remainder(bend - middle, 360.f);
  const float reach = joint.highLimit - middle;
  // With limits of -60 and 60 and a bend of 20, the limb may turn from -80 to 40. At a bend of 75
  // the upper limit would be -15; it is held at 0, so that the limb is not wrenched back at the
  // start.
  const Vec2 limits{std::min(-reach - fromMiddle, 0.f), std::max(reach - fromMiddle, 0.f)};
  // Seen from behind, a turn about the trunk's own z runs the other way about the world's, so -80
  // to 40 becomes -40 to 80.
  const bool seenFromBehind = glm::cross(trunkAxes[0], trunkAxes[1]).z < 0;
  return glm::radians(seenFromBehind ? Vec2(-limits.y, -limits.x) : limits);
}

}  // namespace

BulletActor::BulletActor(btDynamicsWorld& world, Object& owner, const Body* body)
    : object(owner),
      figure(figureOf(owner)),
      depth(depthOf(owner)),
      world_(world),
      scale_(owner.worldScale()),
      placedAt_(owner.worldMatrix()) {
  const Ref<Collider> collider = owner.get<Collider>();
  const Collider intangible(Vec3(0.4f));
  const Collider& outline = collider ? *collider : intangible;
  center_ = outline.center;
  shape_ = makeShape(outline, scale_);
  const Pose pose = Pose::of(owner, center_);
  track_ = PoseTrack(pose);

  // A mass of 0 makes the body static in Bullet, which is what scenery needs.
  btRigidBody::btRigidBodyConstructionInfo info(body ? body->mass : 0, nullptr, shape_.get());
  if (body) {
    shape_->calculateLocalInertia(body->mass, info.m_localInertia);
    // A thin limb has so little inertia that its joints would make it buzz.
    info.m_localInertia.setMax(btVector3(1, 1, 1) * body->mass * 0.02f);
    info.m_linearDamping = body->linearDamping;
    info.m_angularDamping = body->angularDamping;
  }
  info.m_startWorldTransform = toBullet(pose);
  info.m_friction = outline.friction;
  info.m_restitution = outline.bounciness;
  info.m_linearSleepingThreshold = 0.3f;
  rigidBody_ = std::make_unique<btRigidBody>(info);
  rigidBody_->setUserPointer(this);
  if (body && body->planar) {
    rigidBody_->setLinearFactor({1, 1, 0});
    rigidBody_->setAngularFactor({0, 0, 1});
  }
  if (outline.isTrigger) {
    // Bullet still finds the contacts of such a body but does not push anything apart; isTrigger
    // reads this same flag.
    rigidBody_->setCollisionFlags(rigidBody_->getCollisionFlags() |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }

  if (outline.isLive()) {
    world_.addRigidBody(rigidBody_.get());
  } else {
    // A filter group and mask of 0 match nothing, so the body can fall but meets no other body and
    // no ray.
    world_.addRigidBody(rigidBody_.get(), 0, 0);
  }
}

BulletActor::~BulletActor() {
  // The hinge refers to the rigid body, so it goes first. Hinges that other actors have to this
  // body must already be gone through unjoinFrom.
  unjoin();
  world_.removeRigidBody(rigidBody_.get());
}

bool BulletActor::isWhereObjectIs() const { return placedAt_ == object->worldMatrix(); }

bool BulletActor::followObject() {
  // The shape was built for the old scale, so nothing is moved and the caller has to make a new
  // actor.
  if (glm::distance(scale_, object->worldScale()) > 1e-3f) return false;
  placedAt_ = object->worldMatrix();
  rigidBody_->setWorldTransform(toBullet(Pose::of(*object, center_)));
  // The world refreshes the bounds of active bodies only, so a static one that was moved by hand
  // would still be looked for in its old place.
  world_.updateSingleAabb(rigidBody_.get());
  return true;
}

void BulletActor::recordStep() { track_.record(poseOf(rigidBody_->getWorldTransform())); }

void BulletActor::showOnObject() { track_.show(*object, center_); }

void BulletActor::join(const CharacterJoint& joint, BulletActor& other) {
  const Vec3 pivot = object->toWorld(joint.anchor);
  const Vec3 otherPivot =
      joint.autoConnectedAnchor ? pivot : other.object->toWorld(joint.connectedAnchor);
  // Expresses a frame with the world's axes at the pivot in the actor's own space. Both frames
  // thus agree at this moment, so the hinge turns about the world's z and its angle starts at 0,
  // from which limitsFromHere counts.
  const auto frameAt = [](const BulletActor& actor, Vec3 point) {
    return actor.rigidBody_->getWorldTransform().inverse() * toBullet(Pose{point});
  };
  hinge_ = std::make_unique<btHingeConstraint>(*rigidBody_, *other.rigidBody_,
                                               frameAt(*this, pivot), frameAt(other, otherPivot));
  const Vec2 limits = limitsFromHere(joint, *object, *other.object);
  constexpr float softness = 0.9f;
  constexpr float bias = 0.3f;
  constexpr float bounce = 0;
  hinge_->setLimit(limits.x, limits.y, softness, bias, bounce);
  // A motor that holds still and is easily overcome: friction, so that limbs stop swinging.
  hinge_->enableAngularMotor(true, 0, rigidBody_->getMass() * 0.002f);
  world_.addConstraint(hinge_.get());
}

void BulletActor::unjoinFrom(const BulletActor& other) {
  // A hinge is held by the limb, with the trunk as its body B, so this asks whether the limb hangs
  // on the other actor.
  if (hinge_ && &hinge_->getRigidBodyB() == other.rigidBody_.get()) unjoin();
}

void BulletActor::unjoin() {
  if (!hinge_) return;
  world_.removeConstraint(hinge_.get());
  hinge_.reset();
}

}  // namespace engine
