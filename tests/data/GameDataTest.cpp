/*
 * Covers the game's data helpers and the components that keep time, pick numbers, hand out levels
 * and choose a resolution. Pure functions are called directly, while components are spawned into
 * the test application and advanced with run, frames or step. The DontDestroyOnload tests spawn a
 * SaveGame first, and one of them reads the saved level back from it.
 */
#include "support/EngineTest.h"
#include "data/DontDestroyOnload.h"
#include "data/NumberListController.h"
#include "data/PrefabsList.h"
#include "data/RealTime.h"
#include "data/SaveGame.h"
#include "engine/core/Screen.h"

#include <numeric>
#include <set>

namespace game {
namespace {

using GameDataTest = support::EngineTest;

TEST(StaticKeyEnumTest, NamesAreExactAndInOrder) {
  using StaticKeyEnum::SkinId;
  EXPECT_THAT(StaticKeyEnum::EnumToList<SkinId>(),
              testing::ElementsAre("Blue", "Grape", "Gray", "Green", "Melon", "Limon", "LightGreen",
                                   "Pink", "Purple"));
  EXPECT_EQ(StaticKeyEnum::getEnumValue<SkinId>("Purple"), SkinId::Purple);
  EXPECT_THROW(StaticKeyEnum::getEnumValue<SkinId>("purple"), std::invalid_argument);
}

TEST(StaticVarTest, SmallHelpers) {
  for (const char* text : {" 42", "-7\n", "+7", "-2147483648"}) {
    EXPECT_TRUE(StaticVar::IsInt(text)) << text;
  }
  // The last text is one past the largest 32-bit integer, whereas -2147483648 above is the
  // smallest and still fits.
  for (const char* text : {"", " ", "12a", "+-1", "1 2", "2147483648"}) {
    EXPECT_FALSE(StaticVar::IsInt(text)) << text;
  }
  EXPECT_EQ(StaticVar::convertTimeLength(0), "00");
  EXPECT_EQ(StaticVar::convertTimeLength(100), "100");
  // The sum wraps around in 32 bits instead of stopping at the maximum.
  EXPECT_EQ(StaticVar::totalArrayValue(std::array{INT32_MAX, 1}), INT32_MIN);
  EXPECT_LT(glm::distance(StaticVar::Rotate({1, 0}, 90), Vec2(0, 1)), 1e-6f);
}

TEST_F(GameDataTest, TheClockFollowsTheDateInGameTime) {
  const Ref<RealTime> clock = spawn<RealTime>();
  EXPECT_EQ(clock->dateString, "31:01:2026 12:00:00");
  // Twelve hours after noon on 31 January is midnight, so both the day and the month turn over.
  Time::setUnixTime(launchDate + 12 * 3600);
  run(0.3f);
  EXPECT_EQ(clock->getShortDate(false), "01:02:2026");
  EXPECT_EQ(clock->getShortDate(true), "01:01:1970");

  // Game time stands still at scale 0, so two more seconds leave the clock at midnight.
  Time::setScale(0);
  run(2);
  EXPECT_EQ(clock->dateString, "01:02:2026 00:00:00");
  for (const char* malformed : {"01:02:2026", "01:02:2026  00:00:00", "01-02-2026 00:00:00"}) {
    EXPECT_EQ(RealTime::checkValidationDateString(malformed), RealTime::defaultDate);
  }
}

TEST_F(GameDataTest, PicksFollowTheirWeightsEvenBeforeThePoolIsDue) {
  const Ref<NumberListController> picker = spawn<NumberListController>();
  std::array<int, 4> picks{};
  // Weights 30 and 10 share 40, so index 1 should come up 4000 * 30 / 40 = 3000 times, and the
  // zero weights never. Using at makes an index outside the four throw.
  for (int i = 0; i < 4000; ++i) ++picks.at(picker->getRandomNumber(std::array{0, 30, 0, 10}));
  EXPECT_EQ(picks[0] + picks[2], 0);
  EXPECT_NEAR(picks[1], 3000, 120);
  EXPECT_EQ(picker->getRandomNumber(std::array{0, 0}), 0);
  // A negative weight is never picked, and without a positive weight or a count the answer is 0.
  EXPECT_EQ(picker->getRandomNumber(std::array{-50, 150}), 1);
  EXPECT_EQ(picker->getRandomNumber(0), 0);

  std::vector<int> everyNumber(50000);
  std::iota(everyNumber.begin(), everyNumber.end(), 0);
  // The pool must be a shuffle of 0 to 49999: out of order as it stands, yet complete and free of
  // duplicates once sorted.
  EXPECT_FALSE(picker->randomNumber == everyNumber);
  std::ranges::sort(picker->randomNumber);
  EXPECT_TRUE(picker->randomNumber == everyNumber);
}

TEST_F(GameDataTest, TheCampaignRepeatsItsLevelsForEver) {
  const Ref<PrefabsList> prefabs = spawn<PrefabsList>();
  prefabs->listLevelDataScriptable.levelDataScriptables = {{.levelId = 0}, {.levelId = 1}};
  EXPECT_EQ(prefabs->campaignLevel(1).levelId, 1);
  std::set<int> repeated;
  for (const int index : {2, 3, 50, 900, 901, 902, 903, 123456, INT32_MAX}) {
    // Past the authored list the choice may look random, but asking twice for one index must give
    // the same level. Both levels have to turn up among these indices.
    const int first = prefabs->campaignLevel(index).levelId;
    EXPECT_EQ(prefabs->campaignLevel(index).levelId, first);
    repeated.insert(first);
  }
  EXPECT_EQ(repeated.size(), 2u);
}

TEST_F(GameDataTest, ANegativeSavedLevelCountsAsTheFirst) {
  spawn<SaveGame>()->setValueNode("Level", -5, true);
  const Ref<DontDestroyOnload> root = spawn<DontDestroyOnload>();
  const Ref<DontDestroyOnload> second = spawn<DontDestroyOnload>();
  frames(2);
  // The second root removes itself within two frames, which empties its Ref and leaves the first
  // in charge.
  EXPECT_FALSE(second);
  EXPECT_EQ(root->level, 0);
  root->advanceLevel();
  EXPECT_EQ(SaveGame::instance->getValueNode<int>("Level"), 1);
}

TEST_F(GameDataTest, TheResolutionDropsUntilTheFrameRateRecovers) {
  spawn<SaveGame>();
  const Ref<DontDestroyOnload> root = spawn<DontDestroyOnload>();
  // Plays a phone that manages about 33 frames a second above the given width and about 62 at or
  // below it, stepping until the check ends by itself.
  const auto checkOnPhone = [&](int widestFluentWidth) {
    root->checkFPSDefault(0);
    while (root->isCheckFPS) app->step(Screen::resolution().x > widestFluentWidth ? 0.03 : 0.016);
    return Screen::resolution();
  };
  EXPECT_EQ(checkOnPhone(540), glm::ivec2(540, 960));
  // 540 x 960 is too slow here, and 0.7 of it is 378 x 672, which is fluent. A phone that is never
  // fluent ends at half size, 270 x 480.
  EXPECT_EQ(checkOnPhone(400), glm::ivec2(378, 672));
  EXPECT_EQ(checkOnPhone(100), glm::ivec2(270, 480));
}

}  // namespace
}  // namespace game
