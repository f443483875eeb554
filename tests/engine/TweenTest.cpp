/*
 * Checks easing curves, keyed curves and the tweens that move, turn, fade and shake a target over
 * time. The curve tests are pure arithmetic and need no engine. The others start a tween on the
 * fixture's target, advance the clock with run() and read the value reached. Most use linear
 * easing so that the value follows from the elapsed share of the time, which is one second where
 * no time is given.
 */
#include "support/EngineTest.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Scope.h"
#include "engine/core/Time.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace {

using namespace engine;

struct TweenTest : support::EngineTest {
  float x() const { return target->position().x; }

  ObjectRef target = Object::create("Target");
};

TEST(Ease, CurvesHaveTheirStandardShapes) {
  // Each row holds a curve, a time and the value due there. OutCubic at 0.5, for example, is 1 -
  // 0.5³ = 0.875. OutBack and OutElastic overshoot 1 on their way, a time of 7 is held at the end
  // value, and Punch returns to 0.
  const std::tuple<Ease, float, float> cases[]{{Ease::InQuad, 0.5f, 0.25f},
                                               {Ease::OutCubic, 0.5f, 0.875f},
                                               {Ease::InOutQuart, 0.75f, 0.969f},
                                               {Ease::OutSine, 0.5f, 0.707f},
                                               {Ease::OutExpo, 0.1f, 0.5f},
                                               {Ease::OutCirc, 0.5f, 0.866f},
                                               {Ease::OutBounce, 0.5f, 0.766f},
                                               {Ease::OutBack, 0.5f, 1.088f},
                                               {Ease::OutElastic, 0.15f, 1.354f},
                                               {Ease::OutQuint, 7, 1},
                                               {Ease::Punch, 1, 0}};
  for (const auto& [curve, t, value] : cases) {
    EXPECT_NEAR(ease(curve, t), value, 1e-3f) << static_cast<int>(curve);
  }
}

TEST(Curve, FollowsItsKeysAndSlopesAndIsLevelBeyondThem) {
  EXPECT_FLOAT_EQ(Curve::linear(2, 4).evaluate(0.25f), 2.5f);
  // The smooth curve is 3t² - 2t³, which gives 0.1875 - 0.03125 at a quarter.
  EXPECT_FLOAT_EQ(Curve::smooth().evaluate(0.25f), 0.15625f);
  const Curve peak{{{0, 0}, {2, 5}, {3, 1}}};
  EXPECT_EQ(peak.evaluate(2), 5);
  // Past the last key its value holds, and a curve without keys gives 0.
  EXPECT_EQ(peak.evaluate(9), 1);
  EXPECT_EQ(Curve().evaluate(0), 0);
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterItsDelayAndEndsExactly) {
  int starts = 0;
  int completions = 0;
  Tween::moveTo(target, {4, 0, 0},
                {.time = 1,
                 .delay = 0.5f,
                 .ease = Ease::Linear,
                 .onStart = [&] { ++starts; },
                 .onComplete = [&] { ++completions; }});
  run(0.25f);
  // Moved during the delay: the tween must read its start when the delay ends, not when it is
  // created.
  target->setPosition({2, 0, 0});
  EXPECT_EQ(starts, 0);
  run(0.75f);
  // One second in, half of the tween's own second is over, which is midway from 2 to 4.
  EXPECT_NEAR(x(), 3, 1e-4f);
  run(0.5f);
  EXPECT_EQ(x(), 4);
  // Runs on past the end to show that neither callback comes twice and that the finished tween is
  // dropped.
  run(1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(app->stats().tweens, 0);
}

TEST_F(TweenTest, LoopsRepeatOrSwingBackAndRealTimeIgnoresTheScale) {
  float repeated = 0;
  float swung = 0;
  float frozen = 0;
  // Stops game time, so that only the tweens set to real time advance.
  Time::setScale(0);
  const auto follow = [&](float& value, Loop loop, bool realTime) {
    Tween::value(target, 0, 8, [&value](float now) { value = now; },
                 {.time = 1, .ease = Ease::Linear, .loop = loop, .realTime = realTime});
  };
  follow(repeated, Loop::Repeat, true);
  follow(swung, Loop::PingPong, true);
  follow(frozen, Loop::None, false);
  run(1.25f);
  // After 1.25 s a quarter of the second round is over: 8 × 0.25 = 2 when repeating, 8 × 0.75 = 6
  // when swinging back.
  EXPECT_NEAR(repeated, 2, 1e-3f);
  EXPECT_NEAR(swung, 6, 1e-3f);
  EXPECT_EQ(frozen, 0);
}

TEST_F(TweenTest, ANewTweenReplacesOnlyThatOfTheSameProperty) {
  target->add<CanvasGroup>();
  Tween::moveTo(target, {100, 0, 0}, {.time = 2});
  Tween::fadeTo(target, 0, {.time = 2});
  Tween::rotateTo(target, {0, 0, 340}, {.time = 2, .ease = Ease::Linear});
  run(0.5f);
  // World and local moves count as the same property, so this ends the move to 100. The fade and
  // the turn run on to their ends.
  Tween::moveLocalTo(target, {1, 0, 0}, {.time = 0.1f});
  run(0.5f);
  // From 0 to 340 the short way is -20 degrees, so half the time gives -10, which reads as 350.
  EXPECT_NEAR(target->eulerAngles().z, 350, 0.01f) << "the short way round";
  run(1);
  EXPECT_EQ(x(), 1);
  EXPECT_EQ(target->get<CanvasGroup>()->alpha, 0);
}

TEST_F(TweenTest, StoppingLeavesItWhereItIsWithoutCompleting) {
  Scope scope;
  // Three routes to the same end: by target, by a parent of the target and by scope. The scope is
  // cancelled last.
  const std::vector<Action> stops{[&] { Tween::stop(target); },
                                  [&] { Tween::stopWithChildren(target->parent()); },
                                  [&] { scope.cancel(); }};
  for (const Action& stop : stops) {
    target->setPosition({});
    Tween::moveTo(target, {2, 0, 0},
                  {.ease = Ease::Linear, .onComplete = [] { FAIL(); }, .scope = scope});
    run(0.5f);
    stop();
    run(1);
    // Half of the second has passed on the way from 0 to 2, and a stopped tween must not snap to
    // its goal.
    EXPECT_NEAR(x(), 1, 1e-4f);
  }
}

TEST_F(TweenTest, AShakeLeavesNoTraceEvenWhenStopped) {
  // At 0.3 s the shake is stopped midway, while at 1.5 s it has already ended by itself. Both must
  // take the offset back out.
  for (const float watched : {0.3f, 1.5f}) {
    Tween::shakePosition(target, {0.2f, 0, 0}, {.ease = Ease::Linear});
    frames(3);
    EXPECT_NE(x(), 0);
    EXPECT_LE(std::abs(x()), 0.2f);
    run(watched);
    Tween::stop(target);
    EXPECT_NEAR(x(), 0, 1e-5f);
  }
}

TEST_F(TweenTest, APathPassesThroughItsPoints) {
  Tween::moveAlong(target, {{0, 0, 0}, {1, 3, 0}, {5, 0, 0}}, {.ease = Ease::Linear});
  run(0.5f);
  // Time is shared by legs and not by length: the middle point is reached at half time although
  // the second leg is longer in a straight line.
  EXPECT_LT(glm::distance(target->position(), Vec3(1, 3, 0)), 1e-3f);
  run(0.5f);
  EXPECT_EQ(target->position(), Vec3(5, 0, 0));
}

}  // namespace
