/*
 * Steps the Bullet world and tells components what has touched. Bodies that sign in wait in
 * arriving_ until a step, a ray or a query for their rigid body makes their actors, and scenery
 * gets its actors just before a step or a ray. A step is cut into substeps, whose touches are
 * gathered into one list and compared with that of the step before, so that a contact is reported
 * when it begins. Later, animate shows the recorded poses, parents first.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Errors.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float longestMoveInASubstep = 0.08f;  // world units
constexpr int mostSubsteps = 8;
constexpr float touchingDistance = 0.01f;
constexpr float longestRay = 1000;

// Bullet allocates these pools when the configuration is made, so their size is paid for even by
// an empty world.
btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

template <class Touches>
bool holdsPair(const Touches& touches, ObjectRef a, ObjectRef b) {
  // The order is ignored, since a pair may be listed either way round from one step to the next.
  return std::ranges::any_of(touches, [&](const auto& touch) {
    return (touch.first == a && touch.second == b) || (touch.first == b && touch.second == a);
  });
}

}  // namespace

PhysicsWorld::PhysicsWorld() : configuration_(smallPools()) {
  world_.setGravity({0, -9.81f, 0});
  // Spares sleeping and static bodies the refresh of their bounds; in return, followObject must
  // refresh those of an actor that it moves.
  world_.setForceUpdateAllAabbs(false);
  world_.getSolverInfo().m_numIterations = 20;
  // This replaces Bullet's own test of groups and masks, so needBroadphaseCollision has to make
  // that test too.
  world_.getPairCache()->setOverlapFilterCallback(this);
}

void PhysicsWorld::remove(const Collider& collider) {
  std::erase_if(colliders_,
                [&](const SignedInCollider& entry) { return entry.collider.get() == &collider; });
  // The scenery goes with its entry, and bodies asleep on it would otherwise stay hanging in the
  // air.
  wakeAll();
}

void PhysicsWorld::remove(const Body& body) {
  std::erase_if(arriving_, [&](Ref<Body> arriving) { return arriving.get() == &body; });
  const BulletActor* leaving = findBody(body.object());
  if (!leaving) return;
  // Hinges to the leaving body refer to its rigid body, so they must go before its actor does.
  for (const auto& actor : bodies_) actor->unjoinFrom(*leaving);
  std::erase_if(bodies_, [leaving](const auto& actor) { return actor.get() == leaving; });
}

btRigidBody* PhysicsWorld::rigidBodyOf(const Body& body) {
  // Lets an impulse work on a body that signed in a moment ago and has no actor yet.
  admitBodies();
  BulletActor* actor = findBody(body.object());
  return actor ? &actor->rigidBody() : nullptr;
}

void PhysicsWorld::setGravity(Vec3 gravity) {
  wakeAll();  // first, since sleeping bodies would keep the old gravity
  world_.setGravity(toBullet(gravity));
}

void PhysicsWorld::setLayersCollide(int layerA, int layerB, bool collide) {
  // Sets both directions, as needBroadphaseCollision looks up only one: for layers 3 and 5, bit 5
  // of entry 3 and bit 3 of entry 5. A layer outside 0 to 31 makes at() throw.
  for (const auto& [layer, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
    std::uint32_t& ignored = ignoredLayers_.at(layer);
    const std::uint32_t bit = 1u << (other & 31);
    ignored = collide ? ignored & ~bit : ignored | bit;
  }
}

std::vector<RayHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance) {
  admitBodies();
  updateScenery();
  // The default distance is infinite, which would give the ray no usable end point.
  const float length = std::min(maxDistance, longestRay);
  const btVector3 from = toBullet(origin);
  const btVector3 to = toBullet(origin + normalizedOrZero(direction) * length);
  btCollisionWorld::AllHitsRayResultCallback result(from, to);
  // A direction of zero leaves both ends equal; there is then no ray to cast and the result stays
  // empty.
  if (from != to) world_.rayTest(from, to, result);

  std::vector<RayHit> hits;
  for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
    const BulletActor& actor = BulletActor::of(*result.m_collisionObjects[i]);
    if (actor.isTrigger()) continue;
    hits.push_back(
        {actor.object, fromBullet(result.m_hitPointWorld[i]), result.m_hitFractions[i] * length});
  }
  std::ranges::sort(hits, {}, &RayHit::distance);
  return hits;
}

void PhysicsWorld::simulate(float seconds) {
  admitBodies();
  if (bodies_.empty()) return;
  updateScenery();

  const int substeps = substepsFor(seconds);
  // While everything sleeps, the touches are left as they are, so that a body that wakes where it
  // lay does not report its old contacts as new.
  if (substeps > 0) {
    std::swap(touches_, earlierTouches_);
    touches_.clear();
    for (int i = 0; i < substeps; ++i) {
      // With 0 as the most substeps, Bullet advances by exactly the time given instead of cutting
      // it into fixed steps of its own.
      world_.stepSimulation(seconds / static_cast<float>(substeps), 0);
      gatherTouches();
    }
    reportNewTouches();
  }
  // Sleeping bodies are recorded too: a PoseTrack settles only after it has been given the same
  // pose twice.
  for (const auto& body : bodies_) body->recordStep();
}

void PhysicsWorld::animate(float /*scaledSeconds*/) {
  for (const auto& body : bodies_) body->showOnObject();
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* first,
                                           btBroadphaseProxy* second) const {
  // One direction is enough for the groups used here: static bodies exclude each other, moving
  // ones accept all, and a group and mask of 0 fail either way round.
  if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask)) return false;
  const BulletActor& a = BulletActor::of(*static_cast<btCollisionObject*>(first->m_clientObject));
  const BulletActor& b = BulletActor::of(*static_cast<btCollisionObject*>(second->m_clientObject));
  const bool ignored = ignoredLayers_[a.object->layer & 31] >> (b.object->layer & 31) & 1;
  // Limbs overlap where they are joined, and contacts there would fight the hinges.
  return !ignored && a.figure != b.figure;
}

BulletActor* PhysicsWorld::findBody(const Object& object) const {
  for (const auto& body : bodies_) {
    if (body->object.get() == &object) return body.get();
  }
  return nullptr;
}

void PhysicsWorld::admitBodies() {
  if (arriving_.empty()) return;
  for (const Ref<Body> body : arriving_) {
    auto actor = std::make_unique<BulletActor>(world_, body->object(), body.get());
    // Keeps bodies_ sorted by depth. A child shown before its parent would be carried off again
    // when the parent moved.
    const auto place = std::ranges::upper_bound(bodies_, actor->depth, {}, &BulletActor::depth);
    bodies_.insert(place, std::move(actor));
  }
  arriving_.clear();

  // Joining waits until all arrivals have actors, since a limb may sign in before its trunk.
  // Earlier bodies are tried again too, for a trunk that has only now arrived.
  for (const auto& limb : bodies_) {
    const Ref<CharacterJoint> joint = limb->object->get<CharacterJoint>();
    if (!joint || !joint->connectedBody || limb->isJoined()) continue;
    if (BulletActor* trunk = findBody(joint->connectedBody->object())) limb->join(*joint, *trunk);
  }
  // A collider that was scenery until its object got a body must not be left as an obstacle.
  for (SignedInCollider& entry : colliders_) {
    if (entry.collider->object().getInParents<Body>()) entry.scenery.reset();
  }
}

void PhysicsWorld::updateScenery() {
  for (auto& [collider, scenery] : colliders_) {
    if (scenery && scenery->isWhereObjectIs()) continue;
    // A collider on or below an object with a Body is not scenery.
    if (!scenery && collider->object().getInParents<Body>()) continue;
    if (!scenery || !scenery->followObject()) {
      scenery = std::make_unique<BulletActor>(world_, collider->object(), nullptr);
    }
    // Reached only when scenery is new, moved or rebuilt; what rested on it may now have to fall.
    wakeAll();
  }
}

void PhysicsWorld::wakeAll() {
  for (const auto& body : bodies_) body->rigidBody().activate();
}

int PhysicsWorld::substepsFor(float seconds) const {
  int substeps = 0;
  for (const auto& body : bodies_) {
    if (!body->rigidBody().isActive()) continue;
    const float move = body->rigidBody().getLinearVelocity().length() * seconds;
    // At 5 units a second, a step of 0.02 seconds is a move of 0.1, and 0.1 / 0.08 rounds up to 2
    // substeps. A body that is awake but still asks for 1. Beyond 8 the substeps grow longer
    // instead of more numerous.
    substeps = std::max({substeps, 1, roundToInt(std::ceil(move / longestMoveInASubstep))});
  }
  return std::min(substeps, mostSubsteps);
}

void PhysicsWorld::gatherTouches() {
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    const BulletActor& a = BulletActor::of(*manifold.getBody0());
    const BulletActor& b = BulletActor::of(*manifold.getBody1());
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Bullet also keeps points for shapes that are merely close; the distance is the gap between
      // them and is negative when they overlap.
      if (point.getDistance() > touchingDistance) continue;
      // One touch for each pair and step is enough, so the first point found stands for the pair.
      if (holdsPair(touches_, a.object, b.object)) break;
      touches_.push_back({a.object, b.object, fromBullet(point.getPositionWorldOnA()),
                          a.isTrigger() || b.isTrigger()});
    }
  }
}

void PhysicsWorld::reportNewTouches() {
  for (const Touch& touch : touches_) {
    if (holdsPair(earlierTouches_, touch.first, touch.second)) continue;
    // An earlier report may have switched a collider off, as a trigger does that fires only once.
    if (!touch.first->get<Collider>()->isLive() || !touch.second->get<Collider>()->isLive()) {
      continue;
    }
    report(touch, touch.first, touch.second);
    report(touch, touch.second, touch.first);
  }
}

void PhysicsWorld::report(const Touch& touch, ObjectRef to, ObjectRef other) {
  const Contact contact{other, touch.point};
  // Goes by index and asks for the span anew each time, since a component that is called may add
  // or remove others.
  for (std::size_t i = 0; i < to->componentSpan().size(); ++i) {
    Component& component = *to->componentSpan()[i];
    if (!component.isLive()) continue;
    Errors::contain(to->name, [&] {
      touch.isTrigger ? component.whenTriggered(contact) : component.whenCollided(contact);
    });
  }
}

}  // namespace engine
