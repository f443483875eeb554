/*
 * Runs small rigid body scenes for simulated seconds and compares where things end up with results
 * worked out by hand. Scenery is a collider alone, and adding a body to it makes it move. Sensors
 * record the layers of what touched them, with solid contacts kept apart from trigger entries. Two
 * tests switch gravity off so that impulses alone decide the motion.
 */
#include "support/EngineTest.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;

struct Sensor final : Component {
  void whenCollided(const Contact& contact) override { hits.push_back(contact.other->layer); }
  void whenTriggered(const Contact& contact) override { entries.push_back(contact.other->layer); }

  std::vector<int> hits;
  std::vector<int> entries;
};

struct PhysicsTest : support::EngineTest {
  static ObjectRef box(Vec3 position, Vec3 size) {
    return build([&](Node node) { node.at(position).add<Collider>(size); });
  }

  static Ref<Body> crate(Vec3 position) { return box(position, Vec3(0.2f))->add<Body>(); }
};

TEST_F(PhysicsTest, ABodyRestsOnSceneryAndFallsAgainWhenThatGoes) {
  const ObjectRef ground = box({0, -0.5f, 0}, {10, 1, 10});
  const Ref<Body> body = crate({0, 2, 0});
  body->setKinematic(true);
  run(1);
  // A kinematic body ignores gravity, so the height is exactly the one it was given.
  EXPECT_EQ(body->object().position().y, 2);

  body->setKinematic(false);
  run(5);
  // The ground's top is at -0.5 + 0.5 = 0 and the crate's half height is 0.1. Lowering the ground
  // by 1 must wake the resting crate and bring it to -0.9.
  EXPECT_NEAR(body->object().position().y, 0.1f, 0.02f);
  ground->translate({0, -1, 0});
  run(5);
  EXPECT_NEAR(body->object().position().y, -0.9f, 0.02f);
  ground->setActive(false);
  run(1);
  // A second of free fall covers about 4.9, from -0.9 to below -5.
  EXPECT_LT(body->object().position().y, -4);
}

TEST_F(PhysicsTest, AFastBodyPassesATriggerOnceAndIsStoppedByAThinWall) {
  Physics::setGravity({});
  Physics::setLayersCollide(14, 3, false);
  // Stands in the way on a layer that does not collide with the body's, so it must neither stop
  // nor slow it.
  box({2, 0, 0}, Vec3(1))->layer = 3;
  const ObjectRef trigger = box({5, 0, 0}, Vec3(2));
  trigger->get<Collider>()->isTrigger = true;
  const Sensor& passed = trigger->add<Sensor>();
  const Sensor& wall = box({10, 0, 0}, {0.1f, 5, 5})->add<Sensor>();

  const Ref<Body> body = crate({});
  body->object().layer = 14;
  // The mass must be set before the impulse, which is divided by it: 60 / 2 = 30.
  body->mass = 2;
  body->addImpulse({60, 0, 0});
  EXPECT_EQ(body->velocity(), Vec3(30, 0, 0));
  // At 30 per second the body covers 0.5 in a sixtieth of a second, more than the wall's 0.1 and
  // its own 0.2 together, so testing positions alone could skip the wall. Unstopped it would reach
  // 15.
  run(0.5f);
  EXPECT_THAT(passed.entries, testing::ElementsAre(14));
  EXPECT_THAT(passed.hits, testing::IsEmpty());
  EXPECT_THAT(wall.hits, testing::ElementsAre(14));
  EXPECT_LT(body->object().position().x, 10);
}

TEST_F(PhysicsTest, ARayFindsSolidCollidersNearestFirst) {
  // The farther box is added first, so the order of the hits cannot simply be the order of
  // creation. The trigger lies in front of both and must not be reported.
  box({0, -5, 0}, Vec3(2));
  box({0, -1, 0}, Vec3(1))->get<Collider>()->isTrigger = true;
  const ObjectRef nearest = box({0, -3, 0}, Vec3(1));
  const std::vector<RayHit> hits = Physics::raycastAll({}, {0, -1, 0});
  ASSERT_EQ(hits.size(), 2);
  EXPECT_EQ(hits[0].object, nearest);
  // The upper face of the nearest box is at -3 + 0.5.
  EXPECT_NEAR(hits[0].point.y, -2.5f, 0.01f);
  // The nearest solid face is 2.5 away, out of reach; the trigger is within 2 but still does not
  // count.
  EXPECT_THAT(Physics::raycastAll({}, {0, -1, 0}, 2), testing::IsEmpty());
}

TEST_F(PhysicsTest, AJointHoldsAndKeepsItsLimitsHoweverTheFigureFaces) {
  Physics::setGravity({});
  // Unchanged, mirrored at double size, and turned to face the other way. The limits must hold in
  // the figure's own terms in all three.
  const std::vector<void (*)(Node)> facings{[](Node) {},
                                            [](Node node) {
                                              node.scaled({-2, 2, 2});
                                            },
                                            [](Node node) {
                                              node->setLocalEulerAngles({0, 180, 0});
                                            }};
  for (const auto face : facings) {
    // A push forward must end at the upper limit and a push backward at the lower one.
    for (const auto& [push, limit] : {std::pair(1.f, 70.f), std::pair(-1.f, -10.f)}) {
      ObjectRef limb;
      const ObjectRef figure = build([&](Node node) {
        face(node);
        const Node trunk = node.child("Trunk");
        trunk.add<Collider>(Vec3(1));
        // Starts at 20 degrees, yet the limits are expected at 70 and -10, so they are angles of
        // the limb itself and not distances from the start.
        limb = trunk.child("Limb").at(0, -0.3f).rotated(20);
        limb->add<Collider>(Vec3(0.1f, 0.6f, 0.1f), Vec3(0, -0.3f, 0));
        limb->add<Body>();
        CharacterJoint& joint = limb->add<CharacterJoint>();
        joint.connectedBody = trunk.add<Body>();
        // So heavy that the push on the limb hardly moves the trunk.
        joint.connectedBody->mass = 1000;
        joint.lowLimit = -10;
        joint.highLimit = 70;
      });
      // Taking the limb's own x axis into the world keeps the push forward for the mirrored and
      // turned figures too. Normalizing removes the scale of 2.
      const Vec3 forward = glm::normalize(limb->toWorld({1, 0, 0}) - limb->position());
      // Pushes at the free end, since the limb's collider reaches from 0 down to -0.6.
      limb->get<Body>()->addImpulseAt(forward * push, limb->toWorld({0, -0.6f, 0}));
      run(1.5f);
      // The remainder brings an angle such as 350 to -10, so that it can be compared with the
      // lower limit.
      EXPECT_NEAR(std::remainder(limb->localEulerAngles().z, 360.f), limit, 8);
      // The joint must not have let the limb drift away from where it is attached.
      EXPECT_LT(glm::distance(limb->localPosition(), Vec3(0, -0.3f, 0)), 0.02f);
      figure->destroy();
      frames();
    }
  }
}

TEST_F(PhysicsTest, DebrisHangsStillUntilPushedThenSpinsUnderItsOwnGravity) {
  const Ref<Body2D> floating = spawn<Body2D>([](Body2D& piece) { piece.gravityScale = 0; });
  const Ref<Body2D> falling = spawn<Body2D>();
  run(1);
  EXPECT_EQ(falling->object().position(), Vec3());

  floating->addImpulseAt({2, 0}, {0, 0.01f});
  // An impulse of nothing still wakes the piece, and from then on gravity acts on it.
  falling->addImpulseAt({}, {});
  run(1);
  EXPECT_NEAR(floating->object().position().x, 2, 0.05f);
  EXPECT_EQ(floating->object().position().y, 0);
  // Pushing to the right just above the centre turns the piece clockwise. A small negative turn
  // reads as an angle a little below 360.
  EXPECT_GT(floating->object().eulerAngles().z, 180);
  EXPECT_NEAR(falling->object().position().y, -4.8f, 0.2f);
}

}  // namespace
