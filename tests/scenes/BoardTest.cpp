/*
 * Checks the board's building blocks inside a launched level: item templates, pooled effects,
 * moving traps, number badges and drawing costs. Most tests share one crowded level, with the hero
 * facing two floors that each hold an enemy, a trap and a buff, and then look the live objects up
 * under the map. The badge test also drags across the board, since the badges must keep clear of
 * one another while things move. Positions are in world units and are turned into screen points
 * where a pointer is needed.
 */
#include "support/GameTest.h"
#include "scenes/board/Badge.h"
#include "data/PrefabsList.h"
#include "flow/GameplayController.h"
#include "level/BuffItemScript.h"
#include "level/LoadMapController.h"
#include "level/NumberValue.h"
#include "level/ObstacleObjectScript.h"
#include "level/hazards/RedBoxScript.h"
#include "level/hazards/SawBladeMoveScript.h"
#include "engine/core/Screen.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Text.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

using namespace StaticKeyEnum;

class Board : public support::GameTest {
 protected:
  // Wraps the details in the form the level loader reads; type and value are written last and so
  // win over fields of the same name in details.
  static Json entry(const char* position, const char* type, int value,
                    Json details = Json::object()) {
    details["objectType"] = type;
    details["value"] = value;
    return {{"posType", position}, {"posDataObject", details}};
  }

  /// The hero alone in his tower, facing two floors with an enemy, a trap and a buff on each.
  static Json crowdedLevel(int number) {
    const auto floor = [](std::vector<Json> entries) {
      return Json{{"isShowStart", true}, {"floorPosDatas", entries}};
    };
    const auto tower = [](std::vector<Json> floors) { return Json{{"floorDatas", floors}}; };
    const Json crowd =
        floor({entry("PosLastRight", "EnemyCharacter", number, {{"enemyCharacterId", "Stick_Axe"}}),
               entry("PosRight", "ObstacleObject", number, {{"obstacleObjectId", "SawBlade"}}),
               entry("PosCenter", "BuffItem", number, {{"buffItemId", "Shield"}})});
    const Json home = floor({entry("PosLeft", "PlayerCharacter", number + 1)});
    return {{"towerDatas", {tower({home}), tower({crowd, crowd})}}};
  }

  static ObjectRef map() { return LoadMapController::instance->mapTransform; }

  static void expectBadgesApartAndOnScreen() {
    const auto badges = map()->getAllInChildren<scenes::Badge>();
    // One hero plus three things on each of two floors makes seven badges.
    ASSERT_EQ(badges.size(), 7u);
    // The far corner of the screen in world units. Comparing it with the absolute x covers both
    // sides, as the view is centred on x = 0.
    const float edge = Camera::main()->screenToWorld(Screen::size()).x;
    for (const auto& one : badges) {
      const Vec2 place = one->object().position();
      EXPECT_LE(std::abs(place.x) + one->size().x / 2, edge + 0.01f) << one->owner()->name;
      for (const auto& other : badges) {
        if (one == other) continue;
        // The gap on each axis is the distance of the centres less half of both sizes. Badges of
        // width 1 and 2 whose centres are 2 apart leave 2 - 1.5 = 0.5. Two boxes are apart as soon
        // as one axis has a gap, so the larger value decides.
        const Vec2 clearance = glm::abs(place - Vec2(other->object().position())) -
                               (one->size() + other->size()) / 2.f;
        EXPECT_GT(std::max(clearance.x, clearance.y), -0.01f)
            << one->owner()->name << " and " << other->owner()->name;
      }
    }
  }

  void pointAt(const char* command, Vec3 world) {
    const Vec2 screen = Camera::main()->worldToScreen(world);
    // Pointer commands count y from the top, while the camera counts it from the bottom.
    play(fmt::format("{} {:.0f} {:.0f}", command, screen.x, Screen::size().y - screen.y));
  }
};

TEST_F(Board, EveryItemIdHasItsTemplate) {
  launchLevel(crowdedLevel(5));
  const Ref<PrefabsList> prefabs = PrefabsList::instance;
  // Finds a template by prefix and id, such as BuffItem_Shield, and makes a copy of it. A missing
  // name throws, so the end of the list is never instantiated. Any template for a floor needs its
  // number script, hence the check here for all callers.
  const auto copy = [&](const std::vector<Prefab>& list, std::string prefix, auto id) {
    const std::string name = prefix.append(enumName(id));
    const auto found = std::ranges::find(list, name, &Prefab::name);
    if (found == list.end()) throw std::runtime_error("no template " + name);
    const ObjectRef object = instantiate(*found, LoadMapController::instance->draftPos);
    EXPECT_TRUE(object->get<FloorActor>()->numberValueScript) << name;
    return object;
  };

  for (const WeaponsId id : enumValues<WeaponsId>()) {
    // Null stands for no weapon and has no template.
    if (id == WeaponsId::Null) continue;
    const ObjectRef weapon = copy(prefabs->weaponsItemPrefab, "WeaponItem_", id);
    EXPECT_EQ(weapon->get<BuffItemScript>()->weaponsId, id);
    // Pins the order of the children: the video mark has to stay third.
    EXPECT_EQ(weapon->child(2)->name, "video");
  }
  for (const ObstacleObjectId id : enumValues<ObstacleObjectId>()) {
    if (id == ObstacleObjectId::Null) continue;
    const ObjectRef trap = copy(prefabs->obstacleObjectPrefab, "ObstacleObject_", id);
    EXPECT_EQ(trap->get<ObstacleObjectScript>()->obstacleObjectId, id);
  }
  for (const BuffItemId id : enumValues<BuffItemId>()) {
    if (id == BuffItemId::Null) continue;
    // Gates, their key and the key box have templates of their own outside the list; the other ids
    // are found by name.
    const ObjectRef item = id == BuffItemId::GateObject ? instantiate(prefabs->gateObjectPrefab)
                           : id == BuffItemId::GateKey  ? instantiate(prefabs->gateKeyPrefab)
                           : id == BuffItemId::KeyBox
                               ? instantiate(prefabs->keyBoxPrefab)
                               : copy(prefabs->buffItemPrefab, "BuffItem_", id);
    EXPECT_EQ(item->get<BuffItemScript>()->buffItemId, id);
  }

  // The children of the bonus target are chests in their own right, and the single treasure joins
  // them for the same check.
  std::vector<ObjectRef> chests =
      instantiate(prefabs->treasureBonusTargetPrefab, map())->children();
  chests.push_back(instantiate(prefabs->treasureTargetPrefab, map()));
  wait(0.1);
  for (const ObjectRef chest : chests) {
    // A length above zero shows that the opening clip exists under this exact name and is not
    // empty.
    EXPECT_GT(chest->get<AnimScript>()->getDurationClipByName("Treasure_Open"), 0);
  }
}

TEST_F(Board, EveryEffectPlaysAndGoesBackToItsPool) {
  launchLevel(crowdedLevel(5));
  std::vector<std::string> names{"RedBlood", "RedBloodBoss", "RedBoxDestroyEffect"};
  for (const SkinId skin : enumValues<SkinId>()) {
    // Every skin has an ordinary and a boss-sized splash, named after its state name. A new skin
    // therefore needs both effects.
    for (const char* size : {"Blood", "BloodBoss"}) names.push_back(stateName(skin) + size);
  }
  const Ref<GameplayController> gameplay = GameplayController::instance;
  for (const std::string& name : names) {
    const ObjectRef effect = gameplay->setEffect(gameplay->effectTransform, name, {});
    ASSERT_TRUE(effect) << name;
    // The effect must still be showing after 0.2 seconds and be switched off after one second in
    // all, which leaves it free for reuse.
    wait(0.2);
    EXPECT_TRUE(effect->isActive()) << name;
    wait(0.8);
    EXPECT_FALSE(effect->isActive()) << name;
  }
}

TEST_F(Board, ASawRunsToAndFroInItsGroove) {
  launchLevel(crowdedLevel(5));
  const auto saws = map()->getAllInChildren<SawBladeMoveScript>();
  ASSERT_EQ(saws.size(), 2u);
  const Ref<SawBladeMoveScript> saw = saws.front();
  float least = 0;
  float most = 0;
  // Forty steps of 0.05 seconds watch the saw for two seconds, long enough to reach both ends of
  // the groove. Both extremes start at the middle, 0.
  for (int step = 0; step < 40; ++step) {
    wait(0.05);
    const float x = saw->objectMove->localPosition().x;
    least = std::min(least, x);
    most = std::max(most, x);
  }
  EXPECT_NEAR(least, -saw->elipSize.x, 0.01f);
  EXPECT_NEAR(most, saw->elipSize.x, 0.01f);
  EXPECT_GT(saw->blackHoleMove->localScale().x, 1);
}

TEST_F(Board, ARedBoxBurstsWhenItsNumberIsGone) {
  launchLevel(crowdedLevel(5));
  // The box is put together by hand with just the parts that its script touches, away from the
  // loaded floors.
  const Node node = Node(map()).child("RedBox").at(1, 2);
  auto& box = node.add<RedBoxScript>();
  box.numberValue = node.add<NumberValue>();
  box.numberValue->valueText = node.add<Text>();
  box.boxCollider = node.add<Collider>();
  box.lengthTransformScale = node.child("Shape");

  box.resetBoxCollider();

  EXPECT_FALSE(node->isActive());
  // Effects are pooled under a child named after them, so the burst is the first child of that
  // pool, placed where the box stood.
  const ObjectRef pool =
      GameplayController::instance->effectTransform->findChild("RedBoxDestroyEffect");
  EXPECT_TRUE(pool->child(0)->isActive());
  EXPECT_LT(glm::distance(pool->child(0)->position(), node->position()), 0.1f);
}

TEST_F(Board, NumbersStayApartOnCrowdedFloors) {
  // Short, medium and very long numbers. The last leaves room for the hero's extra one below the
  // int limit of 2147483647.
  for (const int number : {7, 4200, 2000000000}) {
    SCOPED_TRACE(number);
    launchLevel(crowdedLevel(number));
    expectBadgesApartAndOnScreen();

    pointAt("press", {-2.5f, -4.3f, 0});
    // The pointer goes near the left edge, then across to the right and back a little. The badges
    // are checked at each stop while the press is still held.
    for (const float x : {-3.5f, 3.4f, 2.4f}) {
      pointAt("move", {x, -4.5f, 0});
      wait(0.4);
      expectBadgesApartAndOnScreen();
    }
    play("release");
    // Once let go, the badges must also be apart after things have settled.
    wait(0.35);
    expectBadgesApartAndOnScreen();
  }
}

TEST_F(Board, ALevelTakesFewDrawCallsAndLittleTextureMemory) {
  launchLevel(crowdedLevel(42), 6, {"--draw"});
  const Json stats = state()["stats"];
  // The lower bound matters as well: a run that drew nothing would otherwise pass.
  EXPECT_THAT(stats["drawCalls"].get<int>(), testing::AllOf(testing::Gt(0), testing::Le(20)));
  EXPECT_THAT(stats["textureBytes"].get<std::size_t>(),
              testing::AllOf(testing::Gt(0u), testing::Le(40'000'000u)));
}

}  // namespace
}  // namespace game
