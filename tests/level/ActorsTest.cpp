/*
 * Checks the characters of a level: animation states, costumes, deaths and ragdolls, and beside
 * them the counting label and the object pool. The actor tests share a launched level with the
 * hero in one tower and an enemy in the other, and reach both through the rules functions. The
 * label and pool tests use a bare engine and build the one component they need.
 */
#include "support/LevelTest.h"
#include "data/SaveGame.h"
#include "level/EnemyCharacterScript.h"
#include "level/PlayerCharacterController.h"
#include "level/PoolingScript.h"
#include "level/RagdollHelper.h"
#include "level/Rules.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Text.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace {

using namespace engine;
using namespace game;
namespace levels = support::levels;
using testing::ElementsAre;

class ActorsTest : public support::LevelTest {
 protected:
  ActorsTest() {
    using namespace levels;
    launchLevel(levelOf("KillAllEnemies", {{floorOf({hero(5)})}, {floorOf({enemy(-4)})}}));
    player = rules::hero();
  }

  Ref<PlayerCharacterController> player;
};

TEST_F(ActorsTest, OnlyTheLastStateAskedForPlaysAndIsFollowedUp) {
  player->act("Hit_Top");
  player->act("Get");
  wait(0.05);
  EXPECT_EQ(player->anim->currentState(), "Get");
  // The 0.05 s already waited comes on top of the clip's full length, so the clip is over and the
  // idle state has followed.
  wait(player->getDurationClipByName("Get"));
  EXPECT_EQ(player->anim->currentState(), "Null_Idle");
  EXPECT_EQ(player->getDurationClipByName("NoSuchState"), -1);
}

TEST_F(ActorsTest, AHeadItemReplacesTheHelmetAndUnknownChoicesCountAsTheDefault) {
  // The choices are written to the save first, because resetSkinCharacter() takes no arguments and
  // has to find them there.
  const auto dress = [this](const std::string& head, const std::string& weapon) {
    SaveGame::instance->setValueNode("CostumeChoose", std::string("Armor_1"), true);
    SaveGame::instance->setValueNode("HeadChoose", head, true);
    SaveGame::instance->setValueNode("WeaponChoose", weapon, true);
    player->resetSkinCharacter();
  };
  const ObjectRef helmet = player->costumePos.front()->findChild("Armor_1");
  dress("Pumpkin", "Dual");
  EXPECT_FALSE(helmet->isActive());
  EXPECT_FALSE(player->costumeActive.empty());
  EXPECT_EQ(player->weaponsActive.size(), 2);
  // Neither name is known, so the default head brings the helmet back and the default weapon gives
  // the plain idle state.
  dress("Sombrero", "Banjo");
  EXPECT_TRUE(helmet->isActive());
  EXPECT_EQ(player->idleState(), "Null_Idle");
}

TEST_F(ActorsTest, AnEnemyShowsNoSignAndDiesOnce) {
  // The enemy's number is -4, but its label leaves out the sign.
  EXPECT_TRUE(shows("4"));
  const auto foe = rules::scriptOf<EnemyCharacterScript>(rules::floorAt({1, 0}).floorPosDatas[0]);
  foe->dead({20, 20, 0});
  // The second death must not count again towards the mission.
  foe->dead({20, 20, 0});
  EXPECT_FALSE(shows("4"));
  EXPECT_EQ(missionProgress("KillEnemy"), 1);
}

TEST_F(ActorsTest, ARagdollGetsUpFromWhereAndHowItLies) {
  // In the open, on a shelf above the height of 0 under which no root is placed.
  const Node shelf = Object::create("Shelf");
  // One unit thick and centred at 0.5, the shelf has its top at a height of 1, which the heights
  // below are measured against.
  shelf.at(0, 0.5f).add<Collider>(Vec3(40, 1, 40));
  // He faces along positive x, so a push towards negative x lays him on his back and the opposite
  // one on his belly.
  for (const auto& [push, getUp] :
       {std::pair(-12.f, "GetUpFromBack"), std::pair(12.f, "GetUpFromBelly")}) {
    SCOPED_TRACE(getUp);
    const Ref<RagdollHelper> ragdoll = player->ragdollHelper;
    const ObjectRef hips = player->anim->bone(Bone::Hips);
    const ObjectRef head = player->anim->bone(Bone::Head);
    player->object().setPosition({0, 1.05f, 0});
    ragdoll->setRagdolledTrue();
    head->get<Body>()->addImpulse({push, 0, 0});
    wait(4);
    // Taken before he gets up, since getting up moves the root and the bones with it.
    const Vec3 fallenHead = head->position();
    const float fallenHipsX = hips->position().x;
    ASSERT_LT(fallenHead.y, 1.5f);

    ragdoll->setRagdolledFalse();
    // After a single frame the animation must still start from the lying pose, with the root
    // already moved under the hips and onto the shelf.
    driver->frame();
    EXPECT_TRUE(player->anim->getBool(getUp));
    EXPECT_LT(glm::distance(Vec2(head->position()), Vec2(fallenHead)), 0.1f) << "the pose is held";
    EXPECT_NEAR(player->object().position().x, fallenHipsX, 0.01f);
    EXPECT_NEAR(player->object().position().y, 1, 0.05f);
    wait(3);
    EXPECT_FALSE(ragdoll->ragdolled());
    EXPECT_GT(player->anim->bone(Bone::Head)->position().y, 1.5f);
    EXPECT_GT((player->object().rotation() * Vec3(1, 0, 0)).x, 0.99f) << "he faces the same way";
  }
}

class CountUpTest : public support::EngineTest {
 protected:
  std::vector<int> labelsOf(int from, int to) {
    const Ref<Text> label = spawn<Text>();
    const SequenceHandle count = label->start(LoadMapController::changeValue(label, from, to, 0));
    std::vector<int> seen;
    // Samples the label once a frame and keeps each new number, so a number replaced within the
    // same frame would be missing from the result. Empty text is skipped because std::stoi throws
    // on it.
    while (count.isRunning()) {
      frames();
      if (label->text().empty()) continue;
      const int shown = std::stoi(label->text());
      if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    }
    return seen;
  }
};

TEST_F(CountUpTest, SmallChangesShowEveryNumberAndLargeOnesFifteen) {
  EXPECT_THAT(labelsOf(2, -1), ElementsAre(2, 1, 0, -1));
  EXPECT_THAT(labelsOf(7, 7), ElementsAre(7));
  // Fifteen steps of 1000 / 15, about 66.7, each rounded; the starting 0 makes sixteen entries.
  EXPECT_THAT(labelsOf(0, 1000), ElementsAre(0, 67, 133, 200, 267, 333, 400, 467, 533, 600, 667,
                                             733, 800, 867, 933, 1000));
}

using PoolTest = support::EngineTest;

TEST_F(PoolTest, HandsOutFreeCopiesAndGrowsOnlyWhenThereIsNone) {
  const auto pool = spawn<PoolingScript>([](PoolingScript& script) {
    script.objectToPool = {"Spark", [](Node) {}};
    script.amountToPool = 2;
  });
  run(0.6f);
  const std::vector<ObjectRef> made = pool->pooledObjects;
  ASSERT_EQ(made.size(), 2);
  // An active copy counts as in use and an inactive one as free.
  made[0]->setActive(true);
  EXPECT_EQ(pool->getPoolGameObject(), made[1]);
  // The argument lists copies to pass over. With both excluded the pool has to grow, and the new
  // copy comes inactive, so switching it on is left to the caller.
  const ObjectRef extra = pool->getPoolGameObject(made);
  EXPECT_THAT(pool->pooledObjects, ElementsAre(made[0], made[1], extra));
  EXPECT_FALSE(extra->isActive());
  made[0]->setActive(false);
  // The first free copy in the list's order is taken.
  EXPECT_EQ(pool->getPoolGameObject(), made[0]);
  EXPECT_FALSE(spawn<PoolingScript>()->getPoolGameObject());
}

}  // namespace
