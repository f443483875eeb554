/*
 * Checks that Assets serves files by names relative to its root folder, lists them in order and
 * names the file in the error when a read fails.
 */
#include "support/EngineTest.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"

namespace {

using namespace engine;
using AssetsTest = support::EngineTest;

TEST_F(AssetsTest, ANameCannotLeaveTheFolderAndAMissingFileIsNamed) {
  const support::TempDir folder;
  const std::string secret = folder.write("secret.txt", "no");
  folder.write("assets/levels/b.json", "two");
  folder.write("assets/levels/a.json", "one");
  relaunch({.assets = folder.path() / "assets"});

  EXPECT_THAT(Assets::list("levels"), testing::ElementsAre("levels/a.json", "levels/b.json"));
  EXPECT_EQ(Assets::read("levels/a.json"), "one");
  // The secret lies just above the root and is tried by climbing and by its own path. "levels"
  // exists, but as a folder.
  for (const std::string& name : std::vector<std::string>{
           "../secret.txt", "levels/../../secret.txt", secret, "levels", "levels/c.json"}) {
    EXPECT_FALSE(Assets::exists(name)) << name;
    EXPECT_THAT([&] { Assets::read(name); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(name)));
  }
}

}  // namespace
