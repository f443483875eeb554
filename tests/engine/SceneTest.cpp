/*
 * Drives a running engine frame by frame and checks object lifetimes, transforms, scene loading,
 * events and launches. Diarist components append a line to one shared diary at their life-cycle
 * callbacks. A test acts, steps some frames and takes the diary with read(), which also empties
 * it, so an expectation covers just the callbacks since the read before. Starting and destroying
 * take effect inside a frame, so the place of frames() and run() is part of what is asserted.
 * Tests whose callbacks throw give the number of errors in expectedErrors.
 */
#include "support/EngineTest.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

struct Diarist final : Component {
  Diarist(Diary& into, std::string as) : diary(into), name(std::move(as)) {}

  void note(const char* moment) { diary.push_back(name + moment); }
  void whenCreated() override { note(" created"); }
  void whenEnabled() override { note(" enabled"); }
  void whenStarted() override { note(" started"); }
  void whenDisabled() override { note(" disabled"); }
  void whenDestroyed() override { note(" destroyed"); }
  void whenPaused(bool paused) override { note(paused ? " paused" : " resumed"); }
  void whenQuitting() override { note(" quitting"); }

  Diary& diary;
  std::string name;
};

struct Ticker final : Component {
  void fixedUpdate() override { ++steps; }
  void update() override {
    ++updates;
    if (fails) throw std::runtime_error("broken");
  }

  int steps = 0;
  int updates = 0;
  bool fails = false;
};

struct SceneTest : support::EngineTest {
  // Quits while the diary still exists: members are destroyed before the base class, so components
  // shut down any later would write their last notes through a dangling reference.
  ~SceneTest() override { quit(); }
  Diary read() { return std::exchange(diary, {}); }

  Diary diary;
};

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST_F(SceneTest, ComponentsLiveTheirWholeLifeInOrder) {
  const ObjectRef parent = build([&](Node node) {
    // The name is set after add() returns, yet the first note reads "a created", so whenCreated
    // waits for the template to fill in its fields. "c" sits on a hidden object and gets no
    // callback, not even when its parent is destroyed.
    node.add<Diarist>(diary, "unnamed").name = "a";
    node.child("Shown").add<Diarist>(diary, "b");
    node.child("Hidden").hidden().add<Diarist>(diary, "c");
  });
  EXPECT_THAT(read(), ElementsAre("a created", "b created", "a enabled", "b enabled"));
  frames(2);
  EXPECT_THAT(read(), ElementsAre("a started", "b started"));

  // Off and on within one frame gives a disable and an enable but no second start.
  parent->child(0)->setActive(false);
  parent->child(0)->setActive(true);
  frames();
  EXPECT_THAT(read(), ElementsAre("b disabled", "b enabled"));

  parent->destroy();
  // Destruction is carried out in the next frame, so the handle still counts as living here.
  EXPECT_TRUE(parent);
  frames();
  EXPECT_THAT(read(), ElementsAre("a disabled", "a destroyed", "b disabled", "b destroyed"));
}

TEST_F(SceneTest, AHandleStaysDeadWhenItsSlotIsReusedOrTheEngineRelaunched) {
  const ObjectRef first = Object::create("First");
  first->destroy();
  frames();
  // The frame before has freed the first object's slot for this one. The old handle must stay dead
  // and not come to mean the new object.
  const ObjectRef second = Object::create("Second");
  EXPECT_FALSE(first);
  EXPECT_THROW(first->setActive(true), DeadReference);
  EXPECT_THROW(Object::create("Orphan", first), DeadReference);

  relaunch({});
  // Ten objects cover slots used before the relaunch, so second would find a living object if it
  // were judged by slot alone.
  for (int i = 0; i < 10; ++i) Object::create("Later");
  EXPECT_FALSE(second);
}

TEST_F(SceneTest, OnlyLiveComponentsTickAndOneThatThrowsStopsNoOther) {
  const auto broken = spawn<Ticker>([](Ticker& ticker) { ticker.fails = true; });
  const auto ticker = spawn<Ticker>();
  frames(3);
  broken->destroy();
  // The broken ticker throws in the first three frames and once more in the frame that carries out
  // its destruction.
  expectedErrors = 4;
  frames(57);
  EXPECT_EQ(ticker->updates, 60);
  // At 1/60 s each, 60 frames make one second, which holds 50 fixed steps of 0.02 s.
  EXPECT_EQ(ticker->steps, 50);

  // Toggling must not register the ticker more than once. One more frame gives 61 updates, and the
  // five frames with its object switched off add none.
  for (int i = 0; i < 3; ++i) {
    ticker->setEnabled(false);
    ticker->setEnabled(true);
  }
  frames();
  ticker->object().setActive(false);
  frames(5);
  EXPECT_EQ(ticker->updates, 61);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  const ObjectRef turned = Node(Object::create("Turned")).at(1, 2, 3).rotated(90).scaled(2);
  const ObjectRef child = Node(Object::create("Child", turned)).at(1, 0);
  // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by (1,
  // 2, 3).
  EXPECT_THAT(child->position(), IsNear(Vec3(1, 4, 3)));
  turned->translate({1, 0, 0});
  EXPECT_THAT(child->position(), IsNear(Vec3(2, 4, 3)));

  // Without a Keep argument the world pose is kept, so the local values take over the old parent's
  // turn and scale.
  child->setParent(nullptr);
  EXPECT_THAT(child->localPosition(), IsNear(Vec3(2, 4, 3)));
  EXPECT_THAT(child->localEulerAngles(), IsNear(Vec3(0, 0, 90)));
  EXPECT_THAT(child->localScale(), IsNear(Vec3(2)));
  child->setParent(turned, Keep::Local);
  // The local (2, 4, 3) is scaled to (4, 8, 6), turned to (-8, 4, 6) and moved by the parent's
  // position, now (2, 2, 3).
  EXPECT_THAT(child->position(), IsNear(Vec3(-6, 6, 9)));
  EXPECT_THROW(turned->setParent(child), std::logic_error);

  // A zero scale cannot be inverted to find a local position. The z asked for is the parent's own,
  // so the point can be reached as long as nothing divides by that zero.
  turned->setLocalScale({2, 2, 0});
  child->setPosition({2, 4, 3});
  EXPECT_THAT(child->position(), IsNear(Vec3(2, 4, 3))) << "a flattened parent";
}

// Walks read a parent's record of which children are on, so it must follow every change.
TEST_F(SceneTest, AParentKnowsWhichOfItsChildrenAreActive) {
  const ObjectRef parent = Object::create("Parent");
  const ObjectRef other = Object::create("Other");
  std::vector<ObjectRef> children;
  for (const char* name : {"A", "B", "C", "D"}) children.push_back(Object::create(name, parent));
  // Spells the children in sibling order with "-" for those recorded as off, and checks each
  // record against the child's own state on the way.
  const auto activity = [](ObjectRef of) {
    std::string seen;
    for (int i = 0; i < of->childCount(); ++i) {
      const bool recorded = of->childActivity()[static_cast<std::size_t>(i)] != 0;
      EXPECT_EQ(recorded, of->child(i)->isActiveInHierarchy()) << of->child(i)->name;
      seen += recorded ? of->child(i)->name : "-";
    }
    return seen;
  };

  children[1]->setActive(false);
  EXPECT_EQ(activity(parent), "A-CD");
  children[3]->setSiblingIndex(0);
  EXPECT_EQ(activity(parent), "DA-C");
  children[1]->setSiblingIndex(3);
  EXPECT_EQ(activity(parent), "DAC-");
  other->setActive(false);
  // A is switched on itself but lands under an inactive parent, so it is recorded as off until
  // other comes on.
  children[0]->setParent(other);
  EXPECT_EQ(activity(parent), "DC-");
  EXPECT_EQ(activity(other), "-");
  other->setActive(true);
  EXPECT_EQ(activity(other), "A");
  parent->setActive(false);
  // B changes while its parent is off, and the parent's return must still pick that up.
  children[1]->setActive(true);
  parent->setActive(true);
  EXPECT_EQ(activity(parent), "DCB");
  children[2]->destroy();
  // A step of no length is enough to carry out the destruction.
  app->step(0);
  EXPECT_EQ(activity(parent), "DB");
}

TEST_F(SceneTest, EulerAnglesSurviveTheRoundTrip) {
  for (const Vec3& angles :
       {Vec3(0, 200, 0), Vec3(30, 300, 170), Vec3(0, 0, 359), Vec3(90, 40, 0)}) {
    EXPECT_LT(glm::distance(toEuler(fromEuler(angles)), angles), 0.1f);
  }
  const Vec3 right{1, 0, 0};
  // Opposite directions leave the axis of the half turn open, and a zero vector has no direction
  // at all. The second case must give no turn rather than NaN.
  EXPECT_THAT(rotationBetween(right, -right) * right, IsNear(-right));
  EXPECT_THAT(rotationBetween(right, {}) * right, IsNear(right));
}

TEST_F(SceneTest, ATemplateThatFailsLeavesNothingBehind) {
  const int before = app->stats().objects;
  const auto failing = [&](Node node) {
    node.child("Half").add<Diarist>(diary, "a");
    throw std::runtime_error("missing picture");
  };
  EXPECT_THROW(build(failing), std::runtime_error);
  // The half-built child is gone again, and its component was not told of a creation that did not
  // finish.
  EXPECT_EQ(app->stats().objects, before);
  EXPECT_THAT(read(), IsEmpty());
}

TEST_F(SceneTest, ABackgroundLoadReportsProgressAndWaitsForLeave) {
  const auto holding = [&](const char* name) {
    return [this, name](Node root) { root.child(name).add<Diarist>(diary, name); };
  };
  Scenes::define({"Old", {holding("old")}});
  Scenes::define({"Extra", {holding("extra")}});
  Scenes::define({"New", {holding("new"), [](Node) {}}});
  Scenes::load("Old");
  Scenes::loadAdditive("Extra");
  frames(2);
  const ObjectRef kept = Object::create("Kept");
  kept->makePersistent();
  read();

  const auto load = Scenes::loadInBackground("New");
  load->allowActivation = false;
  frames();
  // The two builders of "New" share the 0.9 that loading can reach before activation; one frame
  // has run the first of them.
  EXPECT_FLOAT_EQ(load->progress, 0.45f);
  frames(10);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_EQ(Scenes::activeName(), "Old");
  EXPECT_THAT(read(), IsEmpty());

  load->allowActivation = true;
  frames();
  EXPECT_TRUE(load->isDone && kept);
  // On activation both loaded scenes are cleared, the additive one first, before the new
  // components are created. The persistent object outlives the change.
  EXPECT_THAT(read(), ElementsAre("extra disabled", "extra destroyed", "old disabled",
                                  "old destroyed", "new created", "new enabled", "new started"));
  EXPECT_THROW(Scenes::load("Nowhere"), std::logic_error);
}

TEST_F(SceneTest, PausingStopsGameTimeAndQuittingTakesPersistentObjectsLast) {
  build([&](Node node) { node.add<Diarist>(diary, "root"); })->makePersistent();
  build([&](Node node) { node.add<Diarist>(diary, "scene"); });
  frames();
  read();

  const double before = Time::now();
  app->setPaused(true);
  run(5);
  EXPECT_EQ(Time::now(), before);
  // The wall clock goes on for the five seconds in which game time stands still.
  EXPECT_EQ(DateTime::now(), (DateTime{2026, 1, 31, 12, 0, 5}));
  quit();
  // Both hear of the quitting before anything is destroyed, and the persistent root goes last
  // although it was built first.
  EXPECT_THAT(read(),
              ElementsAre("root paused", "scene paused", "root quitting", "scene quitting",
                          "scene disabled", "scene destroyed", "root disabled", "root destroyed"));
}

TEST_F(SceneTest, AnEventIsRaisedOverASnapshotOfItsLivingListeners) {
  Event<int> event;
  const ObjectRef owner = Object::create("Owner");
  // Adds a listener while the event is being raised. It joins from the next raise on, so 7 gives
  // no "late" and 8 gives one, not two.
  event.add([&](int) { event.add([&](int) { diary.push_back("late"); }); });
  event.add([](int) { throw std::runtime_error("broken"); });
  event.add(owner, [&](int value) { diary.push_back(std::to_string(value)); });
  event(7);
  EXPECT_THAT(read(), ElementsAre("7"));

  // The listener tied to this owner is skipped once the owner is dead, so 8 is not noted.
  owner->destroy();
  frames();
  event(8);
  EXPECT_THAT(read(), ElementsAre("late"));
  // The throwing listener fails in both raises without stopping those after it.
  expectedErrors = 2;
}

TEST_F(SceneTest, ALaunchStartsAfreshAndItsSeedDecidesTheDice) {
  static PerRun<int> launches;
  const auto roll = [this](std::uint64_t seed) {
    relaunch({.seed = seed});
    // The static object survives the relaunch but its value starts again from 0, so the increment
    // gives 1 in each launch.
    EXPECT_EQ(++*launches, 1);
    return Random::range(0, 1'000'000);
  };
  EXPECT_EQ(roll(5), roll(5));
  EXPECT_NE(roll(5), roll(6));
}

}  // namespace
