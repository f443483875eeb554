/*
 * Checks when coroutine sequences resume within a frame, what ends them and how delayed calls
 * differ from them. The fixture's owner component runs the sequences, which report through notes
 * and ticks. A test starts some, steps the engine and compares what was reported. Starting runs a
 * sequence at once up to its first wait, so the expected counts include that first stretch.
 */
#include "support/EngineTest.h"
#include "engine/core/Application.h"
#include "engine/core/Scope.h"
#include "engine/core/Time.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct SequenceTest : support::EngineTest {
  // Both parameters are taken by value because the coroutine reads them after the caller's
  // expression has ended; references would dangle.
  Sequence noteAfter(Wait wait, std::string text) {
    co_await wait;
    notes.push_back(text);
  }

  Sequence count() {
    for (;;) {
      ++ticks;
      co_await nextFrame();
    }
  }

  Ref<Component> owner = spawn<Component>();
  std::vector<std::string> notes;
  int ticks = 0;
};

TEST_F(SequenceTest, WaitsEndAtTheirMomentsInTheFrame) {
  frames();
  owner->start(noteAfter(endOfFrame(), "end"));
  owner->start(noteAfter(seconds(0.1f), "0.1 s"));
  owner->start(noteAfter(seconds(-1), "negative"));
  owner->start(noteAfter(physicsStep(), "step"));
  frames();
  // The one frame must hold a physics step, which not all frames do at 50 steps to 60 frames.
  // Steps come first, then timed waits, then the end of the frame; a negative time ends in the
  // next frame.
  EXPECT_THAT(notes, ElementsAre("step", "negative", "end"));
  frames(4);
  // The 0.1 s wait takes six frames of 1/60 s, and this is the fifth.
  EXPECT_EQ(notes.size(), 3);
  frames();
  EXPECT_EQ(notes.back(), "0.1 s");
}

TEST_F(SequenceTest, OnlyRealWaitsEndWhileGameTimeStandsStill) {
  const std::vector<std::function<void(bool)>> brakes{[](bool on) { Time::setScale(on ? 0 : 1); },
                                                      Application::setCovered};
  for (const auto& brake : brakes) {
    notes.clear();
    brake(true);
    owner->start(noteAfter(seconds(0.1f), "game"));
    owner->start(noteAfter(physicsStep(), "step"));
    owner->start(noteAfter(realSeconds(0.5f), "real"));
    run(1);
    EXPECT_THAT(notes, ElementsAre("real"));
    brake(false);
    // Game time resumes where it stopped, so 0.2 s is ample for the full 0.1 s wait.
    run(0.2f);
    EXPECT_THAT(notes, ElementsAre("real", "step", "game"));
  }
}

TEST_F(SequenceTest, EveryWayOfEndingOneEndsItForGood) {
  Scope scope;
  SequenceHandle handle;
  // Destruction has to stay last, as the other endings need a living owner. The closures read
  // handle by reference and so stop the sequence of the current round.
  const std::vector<std::pair<const char*, Action>> endings{
      {"its handle", [&] { handle.stop(); }},
      {"its scope", [&] { scope.cancel(); }},
      {"its owner", [&] { owner->stopSequences(); }},
      {"deactivation",
       [&] {
         owner->object().setActive(false);
         owner->object().setActive(true);
       }},
      {"destruction",
       [&] {
         owner->destroy();
         frames();
       }},
  };
  for (const auto& [way, end] : endings) {
    ticks = 0;
    handle = owner->start(count(), scope);
    frames(2);
    // One tick on starting and one for each of the two frames.
    EXPECT_EQ(ticks, 3) << way;
    end();
    const int atTheEnd = ticks;
    EXPECT_FALSE(handle.isRunning()) << way;
    frames(2);
    EXPECT_EQ(ticks, atTheEnd) << way;
    EXPECT_EQ(app->stats().sequences, 0) << way;
  }
}

Sequence cancelOwnScope(Scope* scope, std::shared_ptr<int> progress) {
  co_await nextFrame();
  // The sequence is still running when its scope is cancelled, so it must go on to its next wait:
  // progress reaches 1 but not 2.
  scope->cancel();
  *progress = 1;
  co_await nextFrame();
  *progress = 2;
}

Sequence inLine(Sequence inner) { co_await inner; }

TEST_F(SequenceTest, OneThatStopsItselfRunsToItsNextWaitAndReleasesWhatItHolds) {
  Scope scope;
  const auto progress = std::make_shared<int>(0);
  owner->start(inLine(cancelOwnScope(&scope, progress)), scope);
  frames(3);
  EXPECT_EQ(*progress, 1);
  // The only reference left is the test's own, which shows that the outer and inner coroutine
  // frames were both destroyed.
  EXPECT_EQ(progress.use_count(), 1);
}

Sequence useAfterAWait(ObjectRef object) {
  co_await seconds(0.1f);
  // The object is dead by the time the wait ends, so this throws, and the exception passes out
  // through inLine. It is reported once despite the nesting.
  object->setActive(false);
}

TEST_F(SequenceTest, AnExceptionEndsOnlyTheSequenceItCameFrom) {
  const ObjectRef doomed = Object::create("Doomed");
  const SequenceHandle failing = owner->start(inLine(useAfterAWait(doomed)));
  owner->start(inLine(noteAfter(seconds(0.2f), "other")));
  doomed->destroy();
  run(0.3f);
  EXPECT_FALSE(failing.isRunning());
  EXPECT_THAT(notes, ElementsAre("other"));
  expectedErrors = 1;
}

TEST_F(SequenceTest, ADelayedCallOutlivesDeactivationButCanBeCancelled) {
  owner->after(0.1f, [&] { notes.push_back("swept"); });
  // Sweeps just the calls made so far; "kept" is added afterwards and survives.
  owner->cancelDelayedCalls();
  owner->after(0.1f, [&] { notes.push_back("kept"); });
  owner->after(0.1f, [&] { notes.push_back("stopped"); }).stop();
  owner->object().setActive(false);
  // On an inactive owner not even the first stretch runs, so ticks stays 0.
  owner->start(count());
  run(0.2f);
  EXPECT_THAT(notes, ElementsAre("kept"));
  EXPECT_EQ(ticks, 0);
}

}  // namespace
