/*
 * Checks that the figures and icons cover the ids the game uses, that faulty enemy rigs are
 * refused with a clear message, and that ragdolls behave under physics. The rig test damages a
 * freshly loaded rig in memory, so one fault cannot affect the next case. The ragdoll test builds
 * each enemy on a plain floor, pushes it over and examines it after five simulated seconds.
 */
#include "support/EngineTest.h"
#include "scenes/cast/Cast.h"
#include "scenes/cast/Rigs.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/animation/Rig.h"
#include "engine/assets/AssetError.h"
#include "engine/draw/Image.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace scenes {
namespace {

using namespace engine;
using namespace game::StaticKeyEnum;

class CastTest : public support::EngineTest {};

template <class Id>
void expectIcons() {
  // No id is left out here, not even a Null, so adding an id to one of these enums also calls for
  // a picture.
  for (const Id id : enumValues<Id>()) EXPECT_TRUE(Pictures::exists(itemIcon(id))) << enumName(id);
}

TEST_F(CastTest, TheAssetsCoverTheVocabulary) {
  EXPECT_NO_THROW(checkCast());
  for (const EnemyCharacterId id : enumValues<EnemyCharacterId>()) {
    if (id == EnemyCharacterId::Null) continue;  // no enemy
    EXPECT_THAT(castEnemies(), testing::Contains(id)) << enumName(id);
  }
  expectIcons<WeaponsId>();
  expectIcons<HeadSkinId>();
  expectIcons<CostumeSkinId>();
  expectIcons<SkinId>();
}

TEST_F(CastTest, AnEnemyThatCouldStallAFightIsRefused) {
  // Returns a reference into the rig passed in, so the cases below edit the copy that is then
  // checked.
  const auto attack = [](Rig& rig) -> AnimationClip& {
    return rig.clips[indexByName(rig.clips, "Stick_Axe_Attack_2")];
  };
  // Each case pairs one fault with a part of the error it must cause. An attack has to end with a
  // known event at a known height, or the fight would wait for a blow that never comes.
  const std::pair<std::function<void(Rig&)>, const char*> cases[] = {
      {[&](Rig& rig) { attack(rig).events.clear(); }, "Attack_2: does not end with"},
      {[&](Rig& rig) { attack(rig).events[0].stringParameter = "top"; }, "unknown height top"},
      {[&](Rig& rig) { attack(rig).events[0].functionName = "end"; }, "unknown event end"},
      {[](Rig& rig) { rig.clips.resize(1); }, "none begins with Stick_Axe_Attack"},
      {[](Rig& rig) { rig.clips.pop_back(); }, "states.Stick_Axe_Win: is missing"},
      {[](Rig& rig) { rig.points.erase("Middle"); }, "Stick_Axe.json: points.Middle: is missing"},
      {[](Rig& rig) { rig.ragdoll.clear(); }, "ragdoll: is missing"},
  };
  for (const auto& [damage, message] : cases) {
    Rig rig = loadRig(enemyRig(EnemyCharacterId::Stick_Axe));
    damage(rig);
    EXPECT_THAT([&] { checkEnemy(rig, EnemyCharacterId::Stick_Axe); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
  }
}

TEST_F(CastTest, EveryEnemyIsKnockedBackHoldsTogetherAndComesToRest) {
  // The floor is 2 high and centred at y = -1, so its surface lies at 0.
  build([](Node floor) { floor.at(0, -1).add<Collider>(Vec3(100, 2, 100)); });
  for (const EnemyCharacterId id : castEnemies()) {
    SCOPED_TRACE(enumName(id));
    const ObjectRef enemy = build([id](Node node) {
      addFigure(node.at(0, 0.05f), {.rig = enemyRig(id), .mirrored = true, .ragdoll = true});
    });
    Animator& animator = *enemy->get<Animator>();
    const std::vector<Ref<Body>> bodies = enemy->getAllInChildren<Body>();
    // The animator would go on posing the limbs, so it is off before physics takes them over.
    animator.setEnabled(false);
    std::vector<Vec3> joints;
    for (const Ref<Body> body : bodies) {
      // Local positions are noted while the figure is still whole; later they show whether a joint
      // has come apart.
      joints.push_back(body->object().localPosition());
      body->setKinematic(false);
    }
    const Ref<Body> root = rootBody(animator);
    // Only the root is pushed. The other limbs must be dragged along by their joints.
    root->addImpulse({20, 20, 0});
    run(5);

    EXPECT_THAT(root->object().position().x, testing::AllOf(testing::Gt(0.4), testing::Lt(6)));
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const Object& limb = bodies[i]->object();
      EXPECT_LT(glm::length(bodies[i]->velocity()), 0.1) << limb.name;
      EXPECT_GT(limb.position().y, -0.1) << limb.name;
      // The root is meant to travel, so the drift limit of 0.03 applies to the other limbs.
      if (bodies[i] == root) continue;
      EXPECT_LT(glm::distance(limb.localPosition(), joints[i]), 0.03) << limb.name;
    }
    enemy->destroy();
    // Lets the destroyed figure leave the scene before the next one is built in the same place.
    frames();
  }
}

}  // namespace
}  // namespace scenes
