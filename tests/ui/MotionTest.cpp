/*
 * Checks the movements the shell gives to objects: curves, throws, jumps, icons that fly to a
 * counter, and pooled effects. Each test starts a movement through the shell, lets game time run,
 * and then looks at where the object is, whether it still exists and which callbacks ran. The
 * share-out of a value among icons is tested by itself, as it needs no scene.
 */
#include "ShellFixture.h"
#include "engine/draw/Particles.h"

#include <climits>
#include <numeric>

namespace game {
namespace {

using testing::ElementsAre;
using Motion = ShellFixture;

TEST(Shares, AddUpToTheValue) {
  EXPECT_THAT(UIController::caculatorEffectCount(3, 10), ElementsAre(2, 4, 4));
  EXPECT_THAT(UIController::caculatorEffectCount(5, 2), ElementsAre(0, 1, 1, 0, 0));
  for (int count = 1; count <= 16; ++count) {
    for (const int value : {-20, -1, 0, 1, 7, 15, 100, INT_MAX}) {
      const std::vector<int> shares = UIController::caculatorEffectCount(count, value);
      EXPECT_EQ(std::ssize(shares), count);
      // The sum starts from 0LL so that it is added up in 64 bits and cannot overflow on the way
      // to INT_MAX.
      EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0LL), value) << count;
    }
  }
}

TEST_F(Motion, ACurveBulgesToItsSideAndArrivesOnTime) {
  struct Case {
    const char* type;
    float maxOffset;
    Vec3 destination;
    Vec2 bulge;
  };
  // The last case has no bulge: a negative offset on Y flies straight, whereas on X it changes the
  // side.
  for (const Case& c : {Case{"X", 2, {0, 4, 0}, {-2, 0}}, Case{"X", -2, {0, 4, 0}, {2, 0}},
                        Case{"Y", 2, {4, 0, 0}, {0, 2}}, Case{"Y", -2, {4, 0, 0}, {0, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.type << c.maxOffset);
    const ObjectRef target = Object::create("Target");
    const double start = Time::now();
    shell->CurveMove({.target = target,
                      .destination = c.destination,
                      .maxOffset = c.maxOffset,
                      .type = c.type,
                      .delayTime = 0.5f,
                      .isDontDestroy = true,
                      .isDisable = true});
    // The destination is 4 units away along one axis, so the product reaches 8 when the target has
    // covered 2 of them, which is halfway. Frames are discrete, so the position is only near the
    // middle and the next check allows 0.15.
    ASSERT_TRUE(runUntil([&] { return glm::dot(target->position(), c.destination) >= 8; }));
    EXPECT_LT(glm::distance(Vec2(target->position()), Vec2(c.destination) / 2.f + c.bulge), 0.15);
    // Being switched off marks the arrival. The target is kept from destruction so that its final
    // position can still be read.
    ASSERT_TRUE(runUntil([&] { return !target->isActive(); }));
    EXPECT_NEAR(Time::now() - start, 0.5 + 0.614, 0.04);
    EXPECT_EQ(target->position(), c.destination);
  }
}

TEST_F(Motion, AFlightWhoseTargetIsDestroyedNeverCompletes) {
  const ObjectRef target = Object::create("Target");
  const Action done = [] { ADD_FAILURE(); };
  shell->CurveMove({.target = target, .isDone = done});
  shell->Throw({.target = target, .onDone = done});
  shell->Jump1({.target = target, .onDone = done});
  run(0.2f);
  // All three flights share this target and are cut short together; a callback from one of them
  // would fail the test.
  target->destroy();
  run(2);
}

TEST_F(Motion, ASecondJumpAbandonsTheFirst) {
  const ObjectRef first = Object::create("First");
  const ObjectRef second = Object::create("Second");
  int landings = 0;
  // The first jump would add 10 and the second adds 1, so the total tells which of them landed;
  // both together would give 11.
  shell->Jump1({.target = first, .destination = {4, 0, 0}, .onDone = [&] { landings += 10; }});
  run(0.3f);
  // 270 degrees is -90, which turns the up axis towards +x, where the destination lies.
  EXPECT_NEAR(first->localEulerAngles().z, 270, 1) << "its top leads";

  const Vec3 abandonedAt = first->position();
  shell->Jump1({.target = second, .destination = {4, 0, 0}, .onDone = [&] { ++landings; }});
  EXPECT_EQ(shell->JumpProgress1, 0);
  run(1);
  EXPECT_EQ(first->position(), abandonedAt);
  EXPECT_FALSE(second);
  EXPECT_EQ(landings, 1);
}

TEST_F(Motion, AThrowSwellsOnTheWayAndDestroysItsTarget) {
  const ObjectRef target = Node(Object::create("Target")).scaled(2);
  float largest = 0;
  shell->Throw({.target = target, .destination = {4, 0, 0}, .maxOffset = 0.5f});
  EXPECT_TRUE(runUntil([&] {
    if (target) largest = std::max(largest, target->localScale().x);
    return !target;
  }));
  // The peak is the starting scale of 2 enlarged by the offset: 2 * (1 + 0.5) = 3.
  EXPECT_NEAR(largest, 3, 0.05);
}

TEST_F(Motion, FlyingIconsPayAllOfTheCoinsHoweverFewTheyAre) {
  const Node bursts = Object::create("Bursts");
  bursts.child("Burst").hidden().add<Particles>(
      ParticleDef{.pictures = {"ui/coin"}, .count = 12, .life = {5, 5}});
  const Node pool = Object::create("Pool");
  for (int i = 0; i < 5; ++i) pool.child("Icon").hidden();
  FlyToTargetDef fly{.effectParticle = bursts,
                     .delay = 0.2f,
                     .start = Object::create("Start"),
                     .effectPool = pool,
                     .target = Object::create("Counter"),
                     .value = 100};

  shell->gameObjectFlyToTargetCanvas(fly);
  run(5);
  EXPECT_EQ(save->getCoin(), 100);
  EXPECT_FALSE(pool->isActive());

  fly.effectParticle = nullptr;
  // Type 0 takes the save from 100 to 200. Type 1 flies as well but adds no coins, so the same 200
  // holds for both rounds.
  for (const int type : {0, 1}) {
    fly.type = type;
    shell->gameObjectFlyToTarget(fly);
    run(3);
    EXPECT_EQ(save->getCoin(), 200);
  }
}

TEST_F(Motion, EffectsComeFromTheirPoolAndReturnToIt) {
  EXPECT_FALSE(shell->setEffect("Unknown", {}));
  EXPECT_EQ(shell->setEffect("ProcessEffect", {1, 2})->position(), Vec3(1, 2, 0));
  while (shell->setEffect("ProcessEffect", {})) continue;
  // The loop above ends only because an exhausted pool gives back an empty reference. After a
  // second at least one effect is free again.
  run(1);
  EXPECT_TRUE(shell->setEffect("ProcessEffect", {}));
}

}  // namespace
}  // namespace game
