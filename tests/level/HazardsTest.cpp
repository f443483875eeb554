/*
 * Checks the moving hazards: objects on elliptical tracks, a saw, a shrinking box, jumps and
 * throws, and the layout of basket points. Each test assembles a component by hand with just the
 * references it needs, then calls it directly or lets time run. Jumps and throws are sampled at
 * half of their progress, where the bulge or swelling is greatest, and again after arrival.
 */
#include "support/EngineTest.h"
#include "level/NumberValue.h"
#include "level/hazards/ElipMoveScript.h"
#include "level/hazards/RedBoxScript.h"
#include "level/hazards/SawBladeMoveScript.h"
#include "level/hazards/SkillsGun.h"
#include "level/hazards/SortPointBasketScript.h"
#include "engine/draw/Text.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

MATCHER_P(IsAt, expected, "") { return glm::distance(Vec3(arg), Vec3(expected)) < 0.01f; }

using Hazards = support::EngineTest;

TEST_F(Hazards, AMoverStartsOnTheHalfOfItsTrackThatItsSenseGives) {
  const struct {
    float start;
    bool clockwise;
    Vec2 size;
    Curve curve;
    Vec3 expected;
  } cases[] = {
      {0, false, {2, 1}, Curve::linear(), {0, 0, -1}},
      {-0.6f, true, {2, 1}, Curve::linear(), {-1.2f, 0, -0.8f}},
      {3, false, {2, 1}, Curve::linear(), {2, 0, 0}},
      {0.5f, false, {0, 1}, Curve::linear(), {0, 0, 0}},
      {0.9f, false, {2, 1}, Curve::linear(0, 5), {2, 0, 0}},  // the curve overshoots the ellipse
  };
  for (const auto& each : cases) {
    const auto mover = spawn<ElipMoveScript>();
    mover->objectMove = Object::create("Moved");
    mover->startProcess = each.start;
    mover->directionMoveClockwise = each.clockwise;
    mover->elipSize = each.size;
    mover->animationCurve = each.curve;
    mover->renderStartPos();
    EXPECT_THAT(mover->objectMove->localPosition(), IsAt(each.expected)) << each.start;
  }
}

TEST_F(Hazards, AMoverWaitsAndThenLapsItsTrackInItsTime) {
  const ObjectRef moved = Object::create("Moved");
  spawn<ElipMoveScript>([&](ElipMoveScript& mover) {
    mover.objectMove = moved;
    mover.elipSize = {2, 1};
    mover.timeDelay = 1;
  });
  run(0.9f);
  // Until the delay is over the object stays where it was created and is not put on the track.
  EXPECT_THAT(moved->position(), IsAt(Vec3()));
  run(0.1f);
  // A lap takes four seconds here, so each second brings the object near the next end of an axis.
  // The tolerance is wide because the pace between them is not exact.
  for (const Vec3& quarter : {Vec3(2, 0, 0), Vec3(0, 0, 1), Vec3(-2, 0, 0), Vec3(0, 0, -1)}) {
    run(1);
    EXPECT_LT(glm::distance(moved->position(), quarter), 0.35f);
  }
}

TEST_F(Hazards, ASawSizesItsGrooveAndBlinksItsCollider) {
  const auto saw = spawn<SawBladeMoveScript>();
  saw->objectMove = Object::create("Blade");
  saw->blackHoleMove = Object::create("Groove");
  saw->boxCollider = saw->objectMove->add<Collider>();
  saw->elipSize = {0.5f, 0};
  saw->renderStartPos();
  EXPECT_THAT(saw->blackHoleMove->localScale(), IsAt(Vec3(6, 1, 1)));

  // The collider goes off at once and comes back by itself within 0.05 s.
  saw->resetBoxCollider();
  EXPECT_FALSE(saw->boxCollider->isEnabled());
  run(0.05f);
  EXPECT_TRUE(saw->boxCollider->isEnabled());
}

TEST_F(Hazards, ARedBoxKeepsItsLastStepWhileItHasANumber) {
  Ref<RedBoxScript> box;
  build([&](Node node) {
    box = node.add<RedBoxScript>();
    box->numberValue = node.add<NumberValue>();
    box->numberValue->valueText = node.add<Text>();
    box->numberValue->valueNumber = 9;
    box->boxCollider = node.add<Collider>();
    // Both scales act on the same node, so one vector shows the width in x and the length in z.
    box->widthTransformScale = box->lengthTransformScale = node.child("Shape");
    box->stepCurrent = 5;
  });
  box->renderSize();
  // The length is 0.2 for each step left: from 5 the first reset goes to 4, or 0.8. At the last
  // step it stays at 0.2 while the number is still 9.
  for (const float length : {0.8f, 0.6f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f}) {
    box->resetBoxCollider();
    EXPECT_THAT(box->lengthTransformScale->localScale(), IsAt(Vec3(0.35f, 1, length)));
    EXPECT_FALSE(box->boxCollider->isEnabled());
    frames(2);
    EXPECT_TRUE(box->boxCollider->isEnabled());
  }
}

TEST_F(Hazards, AJumpBulgesByItsTypeAndDirection) {
  const struct {
    int type;
    Vec3 destination;
    Vec3 bulge;
  } cases[] = {{0, {4, 1, 0}, {0, 1, 0}},
               {0, {4, -1, 0}, {0, -1, 0}},
               {1, {-1, 4, 0}, {1, 0, 0}},
               {1, {1, 4, 0}, {-1, 0, 0}}};
  const auto gun = spawn<SkillsGun>();
  for (const auto& each : cases) {
    const ObjectRef ball = Object::create("Ball");
    gun->Jump({.target = ball,
               .destination = each.destination,
               .maxOffset = 1,
               .type = each.type,
               .isDontDestroy = true});
    ASSERT_TRUE(runUntil([&] { return gun->JumpProgress() >= 0.5f; }));
    // The jump starts from the origin, so destination times progress is the point on the straight
    // line, and what is left is the bulge.
    EXPECT_THAT(ball->position() - each.destination * gun->JumpProgress(), IsAt(each.bulge));
    ASSERT_TRUE(runUntil([&] { return !gun->isStartJump; }));
    EXPECT_THAT(ball->position(), IsAt(each.destination));
  }
}

TEST_F(Hazards, ANewJumpReplacesTheRunningOne) {
  const auto gun = spawn<SkillsGun>();
  const ObjectRef first = Object::create("First");
  const ObjectRef second = Object::create("Second");
  std::string arrivals;
  gun->Jump({.target = first, .destination = {4, 0, 0}, .e = [&] { arrivals += "first"; }});
  run(0.3f);
  gun->Jump({.target = second, .destination = {4, 0, 0}, .e = [&] { arrivals += "second"; }});
  run(0.3f);
  EXPECT_NEAR(second->eulerAngles().z, 270, 0.1f);  // its top points the way it goes
  run(1);
  // The replaced jump neither calls its event nor destroys its target; the finished one does both.
  EXPECT_EQ(arrivals, "second");
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
}

TEST_F(Hazards, AThrowSwellsHalfWayAndEndsEvenIfItsEventFails) {
  const auto gun = spawn<SkillsGun>();
  const ObjectRef ball = Object::create("Ball");
  // Reads the ball, so the event must come before its destruction, with the size back to 1.
  const auto arrival = [&] {
    EXPECT_THAT(ball->localScale(), IsAt(Vec3(1)));
    EXPECT_THAT(ball->position(), IsAt(Vec3(4, 0, 0)));
    throw std::runtime_error("a listener's fault");
  };
  gun->Throw({.target = ball, .destination = {4, 0, 0}, .maxOffset = 0.5f, .e = arrival});
  ASSERT_TRUE(runUntil([&] { return gun->ThrowProgress() >= 0.5f; }));
  // The swelling is maxOffset on top of the normal size: 1 + 0.5.
  EXPECT_NEAR(ball->localScale().x, 1.5f, 0.03f);
  run(1);
  // The exception is reported once, and the throw still cleans up after it.
  EXPECT_FALSE(ball);
  EXPECT_FALSE(gun->isStartThrow);
  expectedErrors = 1;
}

TEST_F(Hazards, BasketPointsAreCentredOnTheirRows) {
  const ObjectRef baskets = build([](Node node) {
    node.add<SortPointBasketScript>();
    for (const int count : {3, 4}) {
      const Node basket = node.child("Basket");
      for (const Node row : {basket.child("A").at(1, 0), basket.child("B").at(1, 2)}) {
        for (int point = 0; point < count; ++point) row.child("Unsorted");
      }
    }
  });
  baskets->get<SortPointBasketScript>()->sort();
  // Points lie 0.425 apart around the row's x of 1. The first of three is one spacing to the left;
  // the last of four is 3 - 1.5 = 1.5 spacings to the right.
  EXPECT_THAT(baskets->childAt({0, 0, 0})->position(), IsAt(Vec3(1 - 0.425f, 0, 0)));
  EXPECT_THAT(baskets->childAt({1, 1, 3})->position(), IsAt(Vec3(1 + 1.5f * 0.425f, 2, 0)));
  EXPECT_EQ(baskets->childAt({1, 1, 3})->name, "Point");
}

}  // namespace
}  // namespace game
