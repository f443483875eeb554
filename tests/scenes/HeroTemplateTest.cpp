/*
 * Checks two things about the hero's figure: that a skin recolours his body in both forms without
 * tinting his clothes, and that his weapons end up on the floor beside him when he loses. Both
 * tests start in the same level, where a hero of 5 faces enemies of 9, so attacking is a sure way
 * to make him fall.
 */
#include "support/LevelTest.h"
#include "support/Levels.h"
#include "scenes/cast/Cast.h"
#include "level/JoystickNumberController.h"
#include "level/PlayerCharacterController.h"
#include "engine/draw/Image.h"

namespace scenes {
namespace {

using namespace game;
using namespace support::levels;

class HeroTemplateTest : public support::LevelTest {
 protected:
  /// With a stronger enemy waiting on the floor (1, 1).
  PlayerCharacterController& launchHero() {
    const Floor guarded = floorOf({enemy(9)});
    launchLevel(levelOf("KillAllEnemies", {{floorOf({hero(5)})}, {guarded, guarded}}));
    return *JoystickNumberController::instance->playerCharacterController;
  }
};

TEST_F(HeroTemplateTest, ASkinColoursBothHisFormsButNotHisClothes) {
  PlayerCharacterController& player = launchHero();
  player.setSkin("Pink");
  const Color pink = skinColor(StaticKeyEnum::SkinId::Pink);
  int heads = 0;
  // The inactive form is included, as only one is shown at a time. Each has one head, which gives
  // the count of 2 below.
  for (const Ref<Image> image : player.modelPos->getAllInChildren<Image>(Include::All)) {
    if (image->picture() == "figures/body/head") heads += image->material.color == pink;
    if (image->picture().starts_with("figures/body/")) continue;
    // Anything outside the body folder must keep the default colour.
    EXPECT_EQ(image->material.color, Color()) << image->picture();
  }
  EXPECT_EQ(heads, 2);
}

TEST_F(HeroTemplateTest, HisWeaponsLandOnTheFloorWhereHeFalls) {
  PlayerCharacterController& player = launchHero();
  player.weaponsId = StaticKeyEnum::WeaponsId::Dual;
  // The weapon id alone changes nothing in his hands; this call puts out the pair that is counted
  // below.
  player.setWeapons();
  play("drag 1 1");
  waitUntil([&] { return player.isDead; }, "the hero to fall");
  wait(2);

  ASSERT_EQ(player.weaponsActive.size(), 2);
  for (const ObjectRef weapon : player.weaponsActive) {
    // The weapons may lie between 0.2 below and 0.6 above the hero's own height, so one left
    // hanging in the air fails.
    EXPECT_NEAR(weapon->position().y, player.object().position().y + 0.2f, 0.4f);
  }
}

}  // namespace
}  // namespace scenes
