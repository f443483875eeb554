/*
 * Poses a small arm from a rig file and a clip file and measures its bones after a given time.
 * install patches the two texts, writes them to a temporary assets folder and relaunches, so
 * figures must be added after it. Posing is put off until someone looks: arm.bone brings the pose
 * up to date, while an ObjectRef kept from earlier shows what was last applied. Clips belong to
 * the rig and are shared by its figures.
 */
#include "support/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/animation/Rig.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Display.h"
#include "engine/physics/CharacterJoint.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An arm of two one-unit bones that hangs from the origin, and a lamp.
constexpr const char* armRig = R"({
  "bones": {
    "goal": {},
    "upper": {},
    "lower": {"parent": "upper", "at": [0, -75]},
    "hand": {"parent": "lower", "at": [0, -75]}
  },
  "reaches": {"touch": {"end": "hand", "target": "goal", "bend": 1}},
  "pieces": [{"bone": "hand", "slot": "lamp"}],
  "items": {"lamp": {"lit": "figures/giant/orb", "dark": "figures/giant/ring"}},
  "rest": {"lamp": "lit"},
  "limp": {"lamp": "dark"},
  "ragdoll": {
    "upper": {"mass": 1, "size": [10, 70]},
    "hand": {"mass": 1, "size": [10, 10], "swing": [-10, 90]}
  },
  "clips": ["clips"],
  "states": {
    "Swing": "swing", "Spin": "spin", "Touch": "touch", "Down": "down",
    "Chain": {"clip": "swing", "then": "Down"},
    "Bent": {"clip": "down", "stance": "bent +bent"}
  }
})";

// Lengths are in pixels, 75 to a unit. Swing turns the upper bone evenly by 80 degrees a second,
// which gives most of the expected angles: 0.25 s is 20 degrees and 0.75 s is 60.
constexpr const char* armClips = R"({
  "poses": {"bent": {"lower": 20}},
  "clips": {
    "down": {"keys": [{"at": 0}, {"at": 2}]},
    "swing": {"keys": [
      {"at": 0},
      {"at": 0.5, "ease": "linear", "upper": 40, "lamp": "dark", "event": ["strike", "Top"]},
      {"at": 1, "ease": "linear", "upper": 80, "event": ["end", ""]}]},
    "spin": {"keys": [{"at": 0}, {"at": 1, "upper": 350}]},
    "touch": {"keys": [{"at": 0, "touch": 1, "goal": [0, 75, -75]},
                       {"at": 1, "touch": 1, "goal": [0, 600, 0]}]}
  }
})";

class AnimationTest : public support::EngineTest {
 protected:
  AnimationTest() {
    // The rig's lamp names pictures from the real atlas, so the temporary folder links to it.
    std::filesystem::create_directory_symlink(Assets::path("atlas"), assets.path() / "atlas");
    install("{}", "{}");
  }

  /// Launches with the arm's two files, changed by these merge patches.
  void install(const std::string& rigPatch, const std::string& clipsPatch) {
    const auto patched = [](const char* text, const std::string& patch) {
      auto json = nlohmann::ordered_json::parse(text);
      // A merge patch joins objects member by member but replaces lists whole, so a patch that
      // gives "keys" drops the old ones. It starts from the original texts each time, so patches
      // do not add up.
      json.merge_patch(nlohmann::ordered_json::parse(patch));
      return json.dump();
    };
    assets.write("animation/arm.json", patched(armRig, rigPatch));
    assets.write("animation/clips.json", patched(armClips, clipsPatch));
    relaunch({.assets = assets.path()});
  }

  static Animator& addArm(FigureDef def = {}) {
    def.rig = "arm";
    return *build([&](Node node) { addFigure(node, def); })->get<Animator>();
  }

  // Gives the turn with its sign, so that a bone at -70 degrees is not read as 290.
  static float angle(ObjectRef bone) { return shortestTurn(bone->localEulerAngles().z); }

  support::TempDir assets;
};

TEST_F(AnimationTest, PlaysOnceAndHoldsTheLastPose) {
  Animator& arm = addArm();
  arm.play("Swing");
  run(0.75f);
  EXPECT_NEAR(angle(arm.bone("upper")), 60, 0.1);
  // The lamp goes dark at the 0.5 s key and stays so until the next one. The last key does not
  // mention it, so it returns to the rest item, "lit".
  EXPECT_TRUE(arm.slot("lamp")->findChild("dark")->isActive());
  run(3);
  EXPECT_NEAR(angle(arm.bone("upper")), 80, 0.1);
  EXPECT_FALSE(arm.slot("lamp")->findChild("dark")->isActive());
}

TEST_F(AnimationTest, WrapModeIsSharedAndEventsComeOnceALoop) {
  Animator& arm = addArm();
  // Changes the clip through a second figure; the first one must loop as well.
  addArm().clips()[0].wrapMode = WrapMode::Loop;
  std::vector<std::string> events;
  arm.onEvent.add(
      [&](const ClipEvent& e) { events.push_back(e.functionName + e.stringParameter); });
  arm.play("Swing");
  run(1.75f);
  // In 1.75 s the clip passes 0.5, 1 and 1.5 s, and stands at 0.75 s of its second round.
  EXPECT_THAT(events, ElementsAre("strikeTop", "end", "strikeTop"));
  EXPECT_NEAR(angle(arm.bone("upper")), 60, 0.1);
}

TEST_F(AnimationTest, AListenerMayChangeTheState) {
  Animator& arm = addArm();
  arm.onEvent.add([&](const ClipEvent& event) {
    // Chain's clip ends at the moment this event comes, so the state chosen by the listener must
    // win over the "Down" that would follow.
    if (event.functionName == "end") arm.play("Spin");
  });
  arm.play("Chain");
  run(1.2f);
  EXPECT_EQ(arm.currentState(), "Spin");
}

TEST_F(AnimationTest, CrossFadeLastsAShareOfTheNewStateAndTurnsTheShortWay) {
  Animator& arm = addArm();
  arm.play("Spin");
  run(1.1f);
  arm.crossFade("Down", 0.5f);
  run(0.5f);
  // The fade lasts half of Down's 2 s, so 0.5 s is halfway. Spin stopped at 350 degrees, which is
  // -10 the short way, and half of that is -5; the long way would pass 175.
  EXPECT_NEAR(angle(arm.bone("upper")), -5, 0.1);
  run(0.6f);
  EXPECT_NEAR(angle(arm.bone("upper")), 0, 0.01);
}

TEST_F(AnimationTest, ATrackEntrySetsItsOwnMixAndLoop) {
  Animator& arm = addArm();
  arm.play("Bent");
  // The stance "bent +bent" applies the pose of 20 degrees twice.
  EXPECT_NEAR(angle(arm.bone("lower")), 40, 0.01);
  arm.setAnimation(0, "Swing", true).mixDuration = 0.4f;
  run(0.1f);
  // A quarter of the 0.4 s mix has passed, leaving three quarters of 40 degrees.
  EXPECT_NEAR(angle(arm.bone("lower")), 30, 0.1);
  run(1.15f);
  // 1.25 s into a looping Swing is 0.25 s into its second round. The loop belongs to this entry,
  // so the shared clip below still says Once.
  EXPECT_NEAR(angle(arm.bone("upper")), 20, 0.1);
  EXPECT_EQ(arm.clips()[0].wrapMode, WrapMode::Once);
}

TEST_F(AnimationTest, StatesFollowOnAndParametersEnterThem) {
  Animator& arm = addArm();
  // Setting a parameter that bears a state's name enters that state.
  arm.setBool("Chain", true);
  EXPECT_TRUE(arm.getBool("Chain"));
  arm.play("Nonsense");
  // An unknown state is logged and leaves the current one running.
  EXPECT_EQ(arm.currentState(), "Chain");
  EXPECT_EQ(logged("Nonsense"), 1);
  run(1.1f);
  EXPECT_EQ(arm.currentState(), "Down");
}

TEST_F(AnimationTest, ALimbReachesItsTargetOrPointsAtItOnEitherSide) {
  for (const float side : {1.f, -1.f}) {
    Animator& arm = addArm({.mirrored = side < 0, .ragdoll = true});
    arm.play("Touch");
    // The goal at 75, -75 pixels is the point (1, -1), about 1.41 units away and within reach of
    // two one-unit bones. They meet it with a right angle at (1, 0); a mirrored figure has x
    // negated.
    EXPECT_LT(glm::distance(arm.bone("hand")->position(), Vec3(side, -1, 0)), 1e-3);
    EXPECT_LT(glm::distance(arm.bone("lower")->position(), Vec3(side, 0, 0)), 1e-3);
    run(1.1f);
    // The goal is now 600 / 75 = 8 units away, so the arm stretches straight towards it and ends
    // at its full length of 2.
    EXPECT_LT(glm::distance(arm.bone("hand")->position(), Vec3(2 * side, 0, 0)), 1e-3);

    const CharacterJoint& wrist = *arm.bone("hand")->get<CharacterJoint>();
    // The lower bone has no ragdoll body, so the hand is joined to the next bone above that has
    // one.
    EXPECT_EQ(&wrist.connectedBody->object(), &*arm.bone("upper"));
    // Mirroring swaps and negates the limits, turning -10 to 90 into -90 to 10.
    EXPECT_EQ(wrist.highLimit, side > 0 ? 90 : 10);
  }
}

TEST_F(AnimationTest, BonesArePosedOnlyForWhoeverLooks) {
  Animator& arm = addArm();
  // Taken before playing and read directly, because asking arm.bone later would itself apply the
  // pose.
  const ObjectRef upper = arm.bone("upper");
  arm.play("Swing");
  run(0.25f);
  EXPECT_EQ(angle(upper), 0);
  Display({}).draw();
  EXPECT_NEAR(angle(upper), 20, 0.1);
}

TEST_F(AnimationTest, SwitchingOffHandsOverThePresentPoseEvenIfNobodyLooked) {
  Animator& arm = addArm();
  const ObjectRef upper = arm.bone("upper");
  arm.play("Swing");
  run(0.25f);
  arm.setEnabled(false);
  EXPECT_NEAR(angle(upper), 20, 0.1);
  // Swing darkens the lamp only at 0.5 s, so here the dark lamp comes from the rig's "limp" entry,
  // which takes over when the animator is switched off.
  EXPECT_TRUE(arm.slot("lamp")->findChild("dark")->isActive());

  upper->setLocalEulerAngles({0, 0, -70});
  run(1);
  // A disabled animator leaves its bones alone, so the angle set by hand survives even a call to
  // arm.bone.
  EXPECT_NEAR(angle(arm.bone("upper")), -70, 0.1);
}

TEST_F(AnimationTest, TheStartStateBeginsAgainWhenShownAndRunsAtItsOwnSpeed) {
  install(R"({"start": "Swing"})", "{}");
  Animator& arm = addArm();
  run(0.75f);
  arm.object().setActive(false);
  arm.object().setActive(true);
  run(0.25f);
  // Showing the figure again restarts Swing from 0; carrying on from 0.75 s would have ended at 80
  // degrees.
  EXPECT_NEAR(angle(arm.bone("upper")), 20, 0.1);
}

TEST_F(AnimationTest, BrokenFilesAreRefusedByFileAndMember) {
  // Each case breaks one of the two files and expects the path of the offending member. The hand
  // hangs from the upper bone, so making it that bone's parent would close a circle; "lower" has a
  // single bone above it, too few for a reach; and two keys may not share a time.
  const struct {
    const char* rig;
    const char* clips;
    const char* message;
  } cases[] = {
      {R"({"extends": "arm"})", "{}", "arm.json: extends: the rig extends itself"},
      {R"({"clips": ["../../secret"]})", "{}", "arm.json: clips[0]: no file"},
      {R"({"bonez": {}})", "{}", "arm.json: unknown member \"bonez\""},
      {R"({"bones": {"upper": {"parent": "hand"}}})", "{}", "bones.upper.parent: no bone"},
      {R"({"reaches": {"touch": {"end": "lower"}}})", "{}", "reaches.touch.end: needs two"},
      {R"({"items": {"lamp": {"lit": "nothing"}}})", "{}", "items.lamp.lit: no picture"},
      {R"({"tints": {"skin": "#12345g"}})", "{}", "tints.skin: expected a colour"},
      {R"({"ragdoll": {"goal": {"mass": 1, "size": [1, 1]}}})", "{}", "ragdoll.goal: hangs from"},
      {R"({"states": {"Chain": {"then": "Up"}}})", "{}", "states.Chain.then: no state \"Up\""},
      {R"({"states": {"Down": "up"}})", "{}", "states.Down: no clip \"up\""},
      {"{}", R"({"poses": {"bent": {"pose": "bent"}}})", "clips.json: poses.bent.pose: the pose"},
      {"{}", R"({"poses": {"bent": {"elbow": 3}}})", "clips.json: poses.bent.elbow: the rig arm"},
      {"{}", R"({"poses": {"bent": {"lamp": "red"}}})", "poses.bent.lamp: no item \"red\""},
      {"{}", R"({"poses": {"bent": {"lower": [1, 2]}}})", "poses.bent.lower: expected 3 to 5"},
      {"{}", R"({"clips": {"down": {"keys": [{"at": 0}]}}})", "clips.down.keys: expected at least"},
      {"{}", R"({"clips": {"down": {"keys": [{"at": 0}, {"at": 0}]}}})",
       "keys[1].at: is not after"},
  };
  for (const auto& broken : cases) {
    install(broken.rig, broken.clips);
    EXPECT_THAT([] { loadRig("arm"); }, ThrowsMessage<AssetError>(HasSubstr(broken.message)));
  }
}

}  // namespace
}  // namespace engine
