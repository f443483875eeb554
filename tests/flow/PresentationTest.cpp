/*
 * Checks three helpers of GameplayController that turn game values into what the player sees: the
 * multiplier for a position on a bar, a pooled effect and a gift's icon and label. Each test
 * builds a small object tree with the names the helper looks up, calls it and inspects the tree or
 * the result.
 */
#include "support/EngineTest.h"
#include "scenes/kit/GiftIcons.h"
#include "flow/GameplayController.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace game {
namespace {

using PresentationTest = support::EngineTest;
using testing::ElementsAre;

TEST_F(PresentationTest, AZoneEndsJustBeforeItsMark) {
  const ObjectRef bar = build([](Node node) {
    for (const float x : {-3.f, -1.5f, 0.f, 1.5f, 3.f}) node.child("Mark").at(x, 0);
  });
  const GameplayController game;
  // The first pair fixes the element type for the braced ones after it. A position exactly on a
  // mark belongs to the zone that follows: -1 gives 5 but 0 gives 3.
  for (const auto& [x, multiplier] : {std::pair(-4.f, 2), {-1, 5}, {0, 3}, {2, 2}, {3.5f, 1}}) {
    EXPECT_EQ(game.getAngleBonus(x, bar), multiplier) << x;
  }
}

TEST_F(PresentationTest, AnEffectNeedsAFreeInstanceOfItsName) {
  const ObjectRef pool = build([](Node node) { node.child("Splash").child("Only").hidden(); });
  EXPECT_FALSE(GameplayController::setEffect(pool, "Puff", {}));
  EXPECT_FALSE(GameplayController::setEffect(nullptr, "Splash", {}));
  // Takes the one hidden instance, so the same call below finds none free and gives null.
  EXPECT_EQ(GameplayController::setEffect(pool, "Splash", {1, 2, 0})->position(), Vec3(1, 2, 0));
  EXPECT_FALSE(GameplayController::setEffect(pool, "Splash", {}));
}

TEST_F(PresentationTest, AGiftSlotShowsOneIconAndOnlyAmounts) {
  GiftSlot slot;
  build([&](Node node) {
    slot = {.amountLabel = node.add<Text>(), .icons = scenes::kit::giftIcons(node, {}, 64)};
  });
  const auto iconsFor = [&](Gift::Kind kind, const std::string& value) {
    GameplayController::setGiftItem(kind, value, slot.amountLabel, slot.icons);
    std::vector<std::string> names;
    // Gathered afresh after each call on the same slot, so an icon left from the gift before would
    // appear as an extra name.
    for (const auto icon : slot.icons->getAllInChildren<Image>())
      names.push_back(icon->object().name);
    return names;
  };
  EXPECT_THAT(iconsFor(Gift::Kind::Diamond, "7"), testing::SizeIs(1));
  EXPECT_EQ(slot.amountLabel->text(), "7");
  EXPECT_THAT(iconsFor(Gift::Kind::Skin, "Pink"), ElementsAre("Pink"));
  EXPECT_EQ(slot.amountLabel->text(), "");
  EXPECT_THAT(iconsFor(Gift::Kind::Weapon, "Axe"), ElementsAre("Weapon_Axe"));
  EXPECT_THAT(iconsFor(Gift::Kind::Level, "3"), testing::IsEmpty());
}

}  // namespace
}  // namespace game
