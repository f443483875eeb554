/*
 * Tests three small helpers: the singleton that outlasts frames, the enum picker and the value
 * toggle. The singleton test needs the engine to run frames, because removals take effect there.
 */
#include "support/EngineTest.h"
#include "toolkit/TrackingNames.h"
#include "toolkit/utilities/EnumUtils.h"
#include "toolkit/utilities/PersistentLazySingleton.h"
#include "toolkit/utilities/ToggleType.h"

#include <set>

namespace ZepToolKit {
namespace {

using ToolkitUtilitiesTest = support::EngineTest;

class Keeper final : public PersistentLazySingleton<Keeper> {};

TEST_F(ToolkitUtilitiesTest, ASingletonExistsOnceAndStaysGoneUntilTheNextLaunch) {
  const Ref<Keeper> first = Keeper::Instance();
  EXPECT_THAT(first->object().name, testing::EndsWith("::Keeper"));
  // A second instance made by hand has to remove itself within the frames below, leaving its
  // reference empty and the first instance in charge.
  const Ref<Keeper> second = spawn<Keeper>();
  frames();
  EXPECT_FALSE(second);
  EXPECT_EQ(Keeper::Instance(), first);

  first->object().destroy();
  frames();
  // After destruction Instance() gives an empty reference instead of a new object, so callers must
  // check it; a relaunch makes creation possible again.
  EXPECT_FALSE(Keeper::Instance());
  relaunch({});
  EXPECT_TRUE(Keeper::Instance());
}

TEST_F(ToolkitUtilitiesTest, ARandomMemberCanBeAnyMember) {
  std::set<LevelTrackingProperty> seen;
  // A hundred draws make a missed member unlikely but not impossible: with ten equally likely
  // members, a given one is missed with a chance of 0.9 to the power 100, about 0.00003.
  for (int i = 0; i < 100; ++i) seen.insert(EnumUtils::GetRandomEnum<LevelTrackingProperty>());
  EXPECT_EQ(seen.size(), enumCount<LevelTrackingProperty>);
  // The set is sorted, so its first element is the lowest member, which must also be the default.
  EXPECT_EQ(*seen.begin(), EnumUtils::GetDefaultEnum<LevelTrackingProperty>());
}

TEST_F(ToolkitUtilitiesTest, AToggleReplacesAValueOnlyWhileEnabled) {
  EXPECT_EQ((IntToggle{.enabled = false, .newValue = 2}).Handle(1), 1);
  EXPECT_EQ((IntToggle{.enabled = true, .newValue = 2}).Handle(1), 2);
}

}  // namespace
}  // namespace ZepToolKit
