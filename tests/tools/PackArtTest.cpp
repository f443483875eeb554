/*
 * Runs the pack-art program as a separate process and checks both the atlas it makes and the
 * faults it reports. An SVG is written into a scratch folder, cut, packed, and read back by an
 * engine relaunched on that folder.
 */
#include "support/EngineTest.h"
#include "engine/assets/Assets.h"
#include "engine/core/Services.h"
#include "engine/draw/atlas/Atlas.h"

#include <fmt/core.h>

#include <cstdlib>

namespace engine {
namespace {

class PackArtTest : public support::EngineTest {
 protected:
  /// Runs the packer in the scratch folder, and returns what it complained of.
  std::string packArt(const std::string& arguments) {
    const std::string command = fmt::format("cd '{}' && '{}/pack-art' {} 2> errors",
                                            folder.path().string(), build.string(), arguments);
    const bool failed = std::system(command.c_str()) != 0;
    std::string errors = readFile(folder.path() / "errors");
    // Exit status and error text must agree: a failure has to say something and a success has to
    // stay silent.
    EXPECT_EQ(failed, !errors.empty());
    return errors;
  }

  std::string cut(const std::string& body) {
    folder.write("a.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='40' "
                 "viewBox='0 0 80 40' data-density='2'>\n" +
                     body + "</svg>");
    return packArt("cut a.svg sheet a.cut");
  }

  const std::filesystem::path build = Assets::root().parent_path();
  const support::TempDir folder;
};

TEST_F(PackArtTest, ViewsAreCutTrimmedAndKeptApart) {
  ASSERT_EQ(cut(R"(<!-- <view id="old"/> -->
                   <view id="full" viewBox="0 0 40 40" data-border="1 2 3 4"/>
                   <view id="dot" viewBox="40 0 40 40" data-pivot="10 30"/>
                   <rect width="40" height="40" fill="red"/>
                   <rect x="50" y="4" width="10" height="6" fill="blue" opacity="0.4"/>)"),
            "");
  ASSERT_EQ(packArt(fmt::format("pack atlas a.cut '{}/cuts/font.cut'", build.string())), "");
  relaunch({.assets = folder.path()});
  auto& atlas = service<Atlas>();
  EXPECT_THAT(atlas.names(), testing::ElementsAre("sheet/dot", "sheet/full"));

  const Picture& full = atlas.picture("sheet/full");
  EXPECT_TRUE(full.opaque);
  // The border is given as left, top, right, bottom, while y runs upwards here: x goes from 1 to
  // 40 - 3 = 37, and y from 4 to 40 - 2 = 38.
  EXPECT_EQ(full.middle, (Box{{1, 4}, {37, 38}}));
  // At two texels a unit the view is 80 wide, and one more red texel on each side makes 82.
  EXPECT_EQ(atlas.texelsOf(full.levels.at(1).patch).rgba, std::vector(82 * 82, 0xff0000ff));

  const Picture& dot = atlas.picture("sheet/dot");
  EXPECT_EQ(dot.pivot, Vec2(10, 10));
  EXPECT_TRUE(dot.levels.at(0).sharp);
  EXPECT_EQ(dot.levels.at(1).area, (Box{{10, 30}, {20, 36}}).grown(0.5f));
  // Colour is stored multiplied by its alpha: 0.4 * 255 = 102 = 0x66, in both the alpha and the
  // blue byte.
  EXPECT_THAT(atlas.texelsOf(dot.levels[1].patch).rgba,
              testing::Contains(0x66660000).Times(20 * 12));
}

TEST_F(PackArtTest, AFaultIsNamedWithItsFileAndLine) {
  // Two of these turn on sums: 70 + 20 = 90 passes the width of 80, and borders of 5 and 5 do not
  // fit in 9.
  const std::pair<std::string, std::string> cases[]{
      {"<view viewBox='0 0 9 9'/>", "a.svg:2: <view> has no id"},
      {"\n<view id='a' viewBox='0 0 9'/>", "a.svg:3: <view> needs 4"},
      {"<view id='a' viewBox='70 0 20 9'/>", "a.svg:2: <view> reaches outside"},
      {"<view id='a' viewBox='0 0 9 9' data-border='5 0 5 0'/>", "data-border that does not fit"},
      {"<view id='a' viewBox='0 0 9 9'/><view id='a' viewBox='0 0 9 9'/>", "repeats an id"},
      {"<text>Hi</text>", "a.svg:2: <text> is not allowed"},
      {"<g>", "a.svg: rsvg-convert could not render it"}};
  for (const auto& [body, error] : cases) EXPECT_THAT(cut(body), testing::HasSubstr(error));
}

}  // namespace
}  // namespace engine
