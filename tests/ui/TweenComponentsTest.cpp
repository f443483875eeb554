/*
 * Checks the components that animate an object or fire events after a delay. Most tests spawn a
 * component, let time run to a known point and compare the value reached; where nothing else is
 * set, a tween goes from 0 to 1 in 2 seconds, so 1 second means 0.5. What happens when an object
 * is disabled, enabled again or destroyed is covered as well, because the components differ in
 * that.
 */
#include "ShellFixture.h"
#include "ui/tween/CallEventDelayTime.h"
#include "ui/tween/OnEnabledSceneObject.h"
#include "ui/tween/TweenPositionPath.h"
#include "ui/tween/TweenScalar.h"
#include "ui/tween/TweenShake.h"
#include "ui/tween/TweenVector.h"
#include "engine/canvas/Canvas.h"
#include "engine/tween/TweenPath.h"

namespace game {
namespace {

using TweenComponents = ShellFixture;

void switchOffAndOn(Object& object) {
  object.setActive(false);
  object.setActive(true);
}

TEST_F(TweenComponents, OnlyTheScaleWithoutResetKeepsItsValueThroughTheDelay) {
  const auto delay = [](TweenEditor& tween) { tween.waitTime = 1; };
  const Object& rewound = spawn<TweenScaleTo>(delay)->object();
  const Object& kept = spawn<TweenScaleToNoneReset>(delay)->object();
  run(0.5f);
  // During the wait the plain tween already holds its start value of 0, while the other leaves the
  // object at its own scale of 1.
  EXPECT_EQ(rewound.localScale(), Vec3(0));
  EXPECT_EQ(kept.localScale(), Vec3(1));
  run(1.5f);
  // Two seconds in all less the wait of 1 leave half of the tween's run.
  EXPECT_NEAR(rewound.localScale().x, 0.5, 0.02);
  EXPECT_EQ(kept.localScale(), rewound.localScale());
}

TEST_F(TweenComponents, DisablingStopsATweenAndEnablingStartsItOver) {
  int completions = 0;
  const auto tween = spawn<TweenPositionTo>();
  tween->onComplete.add([&] { ++completions; });
  run(1);
  tween->setEnabled(false);
  run(2);
  EXPECT_NEAR(tween->object().localPosition().x, 0.5, 0.02);

  tween->setEnabled(true);
  // Enabling puts the start value back at once, before a frame has run.
  EXPECT_EQ(tween->object().localPosition(), Vec3(0));
  run(2.1f);
  EXPECT_EQ(tween->object().localPosition(), Vec3(1));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenComponents, AlphaAndFillReachEveryTargetOnTheObject) {
  const ObjectRef object = build([](Node node) {
    node.add<Image>();
    node.add<CanvasGroup>();
    node.add<TweenAlphaTo>();
    node.add<TweenFillAmountTo>();
  });
  run(1);
  EXPECT_NEAR(object->get<Image>()->color.a, 0.5, 0.02);
  EXPECT_NEAR(object->get<CanvasGroup>()->alpha, 0.5, 0.02);
  EXPECT_NEAR(object->get<Image>()->fillAmount, 0.5, 0.02);
}

TEST_F(TweenComponents, AValueTweenPlaysOnlyWhenItIsCreated) {
  std::vector<float> values;
  const auto tween = spawn<TweenValueTo>([&](TweenValueTo& value) {
    value.autoPlay = true;
    value.onUpdate.add([&](float v) { values.push_back(v); });
  });
  run(2.1f);
  EXPECT_EQ(values.front(), 0);
  EXPECT_EQ(values.back(), 1);

  // Clearing the list leaves only what arrives after the object is switched on again, which must
  // be nothing.
  values.clear();
  switchOffAndOn(tween->object());
  run(1);
  EXPECT_TRUE(values.empty());
}

TEST_F(TweenComponents, ShakesAndPathsBeginAfterTheirLeadIn) {
  // The walker finds its path by the name "Road", so both must use the same one.
  spawn<TweenPath>([](TweenPath& path) {
    path.pathName = "Road";
    path.points = {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}};
  });
  const Object& walker = spawn<TweenPositionPath>([](auto& t) { t.path = "Road"; })->object();
  const Object& shaken = spawn<TweenShake>([](auto& t) { t.amount = Vec3(1); })->object();
  run(0.15f);
  EXPECT_EQ(shaken.position(), Vec3(0));
  run(0.5f);
  EXPECT_NE(shaken.position(), Vec3(0));
  run(2);
  // A shake ends where it began, while the walker stays on the last point of its path.
  EXPECT_LT(glm::length(shaken.position()), 1e-4);
  EXPECT_LT(glm::distance(walker.position(), Vec3(3, 0, 0)), 1e-4);
}

TEST_F(TweenComponents, DelayedEventsOutliveTheirObjectButAFinishDoesNot) {
  std::string heard;
  const auto delayed = spawn<CallEventDelayTime>([&](CallEventDelayTime& events) {
    events.isRunWhileActive = true;
    // The later event is listed first, so the result shows that the delays decide the order and
    // not the list.
    events.eventDatas = {{{[&] { heard += "late "; }}, 1}, {{[&] { heard += "early "; }}, 0.5f}};
  });
  const auto enabled = spawn<OnEnabledSceneObject>();
  enabled->onStart.add([&] { heard += "enabled "; });
  enabled->onComplete.add([&] { heard += "finished "; });

  delayed->object().destroy();
  enabled->finish(0.1f);
  // Switching off cancels the finish due at 0.1; had it survived, "finished" would be heard before
  // "early". The new one at 0.75 falls between the events at 0.5 and 1.
  switchOffAndOn(enabled->object());
  enabled->finish(0.75f);
  run(1.1f);
  EXPECT_EQ(heard, "enabled early finished late ");
}

}  // namespace
}  // namespace game
