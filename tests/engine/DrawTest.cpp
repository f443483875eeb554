/*
 * Checks rendering by building small scenes, drawing them and reading pixels back from the
 * finished shot. Sample points sit just inside and just outside an expected edge, or where two
 * shapes overlap, so that a wrong order, size or blend changes the colour found. Some tests read
 * draw calls, texture memory or the list of visible texts instead. The atlas tests at the end use
 * the plain engine fixture, because they swap the assets and relaunch before anything has loaded
 * them.
 */
#include "support/PixelTest.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Rect.h"
#include "engine/core/Screen.h"
#include "engine/draw/CommandBuffer.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Text.h"

namespace engine {
namespace {

using namespace support;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DrawTest : public PixelTest {
 protected:
  static Node canvas(int sortingOrder = 100) {
    const Node node = root();
    node.add<Canvas>().sortingOrder = sortingOrder;
    return node;
  }

  /// In the pixels of a canvas.
  static Node area(Node parent, Vec2 corner, Vec2 size) {
    const Node node = parent.child("Area");
    node.add<Rect>(RectDef{.anchor = {}, .position = corner, .size = size, .pivot = {}});
    return node;
  }

  /// Around every pixel that is not black.
  Box ink() const {
    // Starts inside out, so the first pixel found sets both corners. A black shot leaves min above
    // max.
    Box box{Vec2(1e9f), Vec2(-1e9f)};
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (pixel(x, y) == black) continue;
        // The upper corner is one past the pixel, which makes the box's size a count of pixels.
        box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
      }
    }
    return box;
  }
};

TEST_F(DrawTest, TheWorldIsDrawnByOrderThenDepthThenHierarchy) {
  const Node world = root();
  // Order beats depth: green wins although it lies farther away and was added first.
  square(world, {100, 100, 5}, green).order = 1;
  square(world, {100, 100, 0}, red);
  // With equal order, the smaller z is nearer and is drawn on top.
  square(world, {100, 300, 0}, green);
  square(world, {100, 300, 1}, red);
  // With equal order and depth, the later sibling is drawn on top.
  square(world, {100, 500, 0}, red);
  square(world, {100, 500, 0}, green);

  // The group is sorted as one item at its own order, so the 99 inside it cannot lift red above
  // this square. Within the group the orders do count, which puts green over the later red at x
  // 300.
  square(world, {100, 700, 0}, green).order = 1;
  const Node group = world.child("Group");
  group.add<SortingGroup>();
  square(group, {100, 700, 0}, red).order = 99;
  square(group, {300, 700, 0}, green).order = 2;
  square(group, {300, 700, 0}, red);
  draw();
  for (const int y : {100, 300, 500, 700}) EXPECT_THAT(pixel(100, y), Looks(green)) << y;
  EXPECT_THAT(pixel(300, 700), Looks(green));
  // Interleaved orders and groups must still end up in a single batch.
  EXPECT_EQ(display.drawCalls(), 1);
}

TEST_F(DrawTest, ACanvasIsDrawnInHierarchyOrderAtItsSortingOrder) {
  const Node front = canvas(200);
  // On a canvas the order of an image is ignored, so the later green sibling covers this one.
  area(front, {0, 0}, {100, 100}).add<Image>("", red).order = 5;
  area(front, {0, 0}, {100, 100}).add<Image>("", green);
  area(canvas(100), {0, 0}, {300, 100}).add<Image>("", blue);
  // World graphics and canvases share one scale of orders: 150 falls between the two canvases,
  // above blue and below the front one.
  square(root(), {250, 50, 0}, white).order = 150;
  draw();
  EXPECT_THAT(pixel(50, 50), Looks(green));
  EXPECT_THAT(pixel(150, 50), Looks(blue));
  EXPECT_THAT(pixel(250, 50), Looks(white));
}

TEST_F(DrawTest, ColoursMultiplyFadeAndAdd) {
  camera->background = {0, 0, 0.5f};
  const Node world = root();
  // Image and material colours multiply by channel: (1, 1, 0) times (0.5, 1, 1) is (0.5, 1, 0).
  square(world, {100, 100, 0}, {1, 1, 0}).material.color = {0.5f, 1, 1};
  // Adding red to the background of (0, 0, 0.5) keeps the blue, where normal blending would cover
  // it.
  square(world, {100, 300, 0}, red).additive = true;
  Image& faded = square(world, {100, 500, 0}, red.withAlpha(0.5f));
  // The two alphas multiply to 0.25, leaving 0.25 of red and 0.75 * 0.5 = 0.375 of the
  // background's blue.
  faded.object().add<CanvasGroup>().alpha = 0.5f;
  draw();
  EXPECT_THAT(pixel(100, 100), Looks(Color{0.5f, 1, 0}));
  EXPECT_THAT(pixel(100, 300), Looks(Color{1, 0, 0.5f}));
  EXPECT_THAT(pixel(100, 500), Looks(Color{0.25f, 0, 0.375f}));
}

TEST_F(DrawTest, FillsGrowFromTheLeftTheBottomAndClockwiseFromTheTop) {
  Image& image = square(root(), {200, 200, 0}, white, 200);
  struct Case {
    Image::Fill fill;
    float amount;
    glm::ivec2 inside, outside;
  };
  // The square spans 100 to 300, so a quarter ends at 150, between 148 and 152. Radially, 0.125 is
  // 45 degrees: (240, 260) lies 34 degrees clockwise from the top and (260, 240) lies 56. The last
  // case ends at 252 degrees, between points at about 246 and 257.
  for (const Case& each : {Case{Image::Fill::Horizontal, 0.25f, {148, 290}, {152, 290}},
                           Case{Image::Fill::Vertical, 0.25f, {290, 148}, {290, 152}},
                           Case{Image::Fill::Radial, 0.125f, {240, 260}, {260, 240}},
                           Case{Image::Fill::Radial, 0.7f, {110, 160}, {110, 180}}}) {
    image.fill = each.fill;
    image.fillAmount = each.amount;
    draw();
    EXPECT_THAT(pixel(each.inside.x, each.inside.y), Looks(white)) << each.amount;
    EXPECT_THAT(pixel(each.outside.x, each.outside.y), Looks(black)) << each.amount;
  }
}

TEST_F(DrawTest, SlicesKeepTheirCornersAndTilesTheirSize) {
  const Node ui = canvas();
  const Vec2 button = Pictures::size("ui/button/green");
  area(ui, {0, 0}, button).add<Image>("ui/button/green");
  area(ui, {0, 200}, button * 3.f).add<Image>("ui/button/green");
  const glm::ivec2 coin = Pictures::size("ui/coin");
  // Two and a half tiles wide, so the third tile is cut in the middle.
  area(ui, {0, 700}, Vec2(coin) * Vec2(2.5f, 1)).add<Image>("ui/coin").tiled = true;
  draw();
  for (int i = 0; i < 16; ++i) {
    // Tripling the button must leave its corner pixels unscaled, so the diagonal from the lower
    // left corner matches the one of the button at its natural size.
    EXPECT_THAT(pixel(i, 200 + i), Looks(pixel(i, i)));
    // The third tile has to begin with the same pixels as the first.
    EXPECT_THAT(pixel(2 * coin.x + i, 720), Looks(pixel(i, 720)));
  }
  EXPECT_THAT(pixel(coin.x * 5 / 2 + 2, 720), Looks(black));
}

TEST_F(DrawTest, ASmallPictureKeepsItsBrightnessAsItMoves) {
  Image& image = square(root(), {}, white, 12);
  image.setPicture("ui/icon/wheel");
  std::vector<float> sums;
  // Steps through fractions of a pixel, where poor filtering would make the picture flicker. At a
  // size of 12 around 10 to 11 it stays within the 20 by 20 pixels summed below.
  for (float shift = 0; shift < 1; shift += 0.2f) {
    image.object().setPosition({10 + shift, 10 + shift, 0});
    draw();
    // The new element starts at zero, and the reference is good until the next emplace_back.
    float& sum = sums.emplace_back();
    for (int i = 0; i < 400; ++i) sum += pixel(i % 20, i / 20).g;
  }
  EXPECT_LT(std::ranges::max(sums) / std::ranges::min(sums), 1.05f);
}

TEST_F(DrawTest, SharpPagesAreLoadedOnlyForALargeScreen) {
  area(canvas(), {0, 0}, {500, 500}).add<Image>("ui/coin");
  draw();
  const std::size_t usual = display.textureBytes();
  EXPECT_LE(usual, 40'000'000);
  Screen::resize(1080, 1920);
  draw();
  EXPECT_GT(display.textureBytes(), usual);
}

TEST_F(DrawTest, AClipCutsWhatIsUnderIt) {
  const Node window = area(canvas(), {100, 100}, {200, 50});
  window.add<Clip>();
  // Reaches past the window on all four sides, so each edge of the ink is the work of the clip.
  area(window, {-50, -50}, {500, 500}).add<Image>();
  draw();
  EXPECT_EQ(ink(), (Box{{100, 100}, {300, 150}}));
}

TEST_F(DrawTest, WhatIsOffScreenOrUnderAnOpaqueScreenIsSkipped) {
  root().at(-500, 100).add<Text>("outside", 30);
  draw();
  EXPECT_EQ(display.drawCalls(), 0);

  root().at(100, 100).add<Text>("under", 30);
  Image& cover = area(canvas(), {0, 0}, {540, 960}).add<Image>("", blue);
  // The list follows the scene as it stands, with no draw needed in between. An opaque image over
  // the full screen hides the text, and at an alpha of 0.9 the text counts again, while the one
  // off screen stays out.
  EXPECT_TRUE(Text::visible().empty());
  cover.color.a = 0.9f;
  ASSERT_EQ(Text::visible().size(), 1);
  EXPECT_EQ(Text::visible()[0]->text(), "under");
}

TEST_F(DrawTest, TextIsCentredOutlinedAndSharpWhenHuge) {
  Text& text = root().at(270, 480).add<Text>("I", 600);
  text.outlineColor = red;
  text.outlineWidth = 0.05f;
  draw();
  EXPECT_NEAR(ink().centre().x, 270, 12);  // the letter has more room on one side
  EXPECT_NEAR(ink().centre().y, 480, 2);
  EXPECT_NEAR(ink().size().y, text.measure().y, 4);
  EXPECT_THAT(pixel(270, 480), Looks(white));

  // The row crosses four edges: into the outline, into the letter and out of both. Eight mixed
  // pixels allow two for each edge, which a blurred, enlarged glyph would exceed.
  int blended = 0;
  for (int x = 0; x < 540; ++x) {
    const Color color = pixel(x, 480);
    blended += color != black && color != red && color != white;
  }
  EXPECT_LE(blended, 8);
  EXPECT_THAT(pixel(static_cast<int>(ink().min.x) + 15, 480), Looks(red));
}

TEST_F(DrawTest, TextNeverLeavesItsRectangle) {
  Text& text = area(canvas(), {100, 100}, {200, 90}).add<Text>("", 40);
  for (const bool wrap : {false, true}) {
    // Covers words too long to fit, many words, forced line breaks, and bytes that are not valid
    // UTF-8, including a sequence cut off at the end.
    for (const char* words : {"2147483647 2147483647", "Defeat every enemy in every tower",
                              "one\ntwo\nthree\nfour", "\xff\xc3 broken \xe2\x82"}) {
      text.wrap = wrap;
      text.setText(words);
      draw();
      // Empty ink would pass the containment check below without proving anything.
      ASSERT_FALSE(ink().isEmpty());
      // Descenders hang below the last baseline.
      EXPECT_EQ(ink().intersection({{99, 90}, {301, 193}}), ink()) << words;
    }
  }
  // wrap is still true from the last pass. A height above 60 at size 40 means the text went onto a
  // second line, and measure() sees the new text without a draw.
  text.setText("Defeat every enemy");
  EXPECT_GT(text.measure().y, 60);
}

TEST_F(DrawTest, ParticlesFlyAreDrawnWhereTheyAreAndHandTheirObjectBack) {
  const Node node = root().at(100, 500);
  auto& particles = node.add<Particles>(ParticleDef{.colors = {red},
                                                    .count = 3,
                                                    .life = {1, 1},
                                                    .direction = {0, 0},
                                                    .speed = {200, 200},
                                                    .size = {10, 10},
                                                    .gravity = {0, -400}});
  particles.deactivateWhenDone = true;
  // The second pass shows that activating the object again restarts the burst from the beginning.
  for (int play = 0; play < 2; ++play) {
    node->setActive(true);
    frames(30);
    ASSERT_EQ(particles.positions().size(), 3);
    // After 30 frames, half a second, x is 200 * 0.5 = 100 and y is -400 * 0.5 * 0.5 / 2 = -50,
    // counted from the node. Adding up speed frame by frame would miss y by about 1.7, far beyond
    // the tolerance.
    EXPECT_LT(glm::distance(particles.positions()[0], Vec3(100, -50, 0)), 0.1f);
    draw();
    EXPECT_THAT(pixel(200, 450), Looks(red));
    // That makes 62 frames in all, just past the life of one second.
    frames(32);
    EXPECT_FALSE(node->isActive());
  }
}

TEST_F(DrawTest, ACameraDrawsIntoItsTextureAndALoweredResolutionStillFillsTheScreen) {
  square(root(), {0, 50, 0}, green);
  const auto texture = std::make_shared<RenderTexture>(glm::ivec2(32, 32));
  spawn<Camera>([&](Camera& second) { second.targetTexture = texture; });
  Screen::setResolution(270, 480);
  draw();
  // Rows 8 and 24 lie in opposite halves of the texture, so a picture turned upside down would
  // swap the two colours.
  EXPECT_THAT(display.capture(*texture).at(16, 8), Looks(green));
  EXPECT_THAT(display.capture(*texture).at(16, 24), Looks(black));
  // The square's right edge is at x 50. Finding it there in full screen pixels shows that the
  // halved resolution was stretched back over the screen.
  EXPECT_THAT(pixel(47, 97), Looks(green));
  EXPECT_THAT(pixel(53, 97), Looks(black));
}

TEST_F(DrawTest, AMissingShaderIsReportedOnceAndTheSceneIsStillDrawn) {
  const auto buffer = std::make_shared<CommandBuffer>("Faulty");
  buffer->record(CommandBuffer::DrawGraphic{square(root(), {50, 50, 0}, green),
                                            std::make_shared<ShaderMaterial>("Nothing")});
  camera->addCommandBuffer(CameraEvent::AfterEverything, buffer);
  // Drawing twice shows that the failure is remembered: the second frame must not log it again.
  draw();
  draw();
  expectedErrors = 1;
  EXPECT_EQ(logged("shaders/Nothing.glsl"), 1);
  EXPECT_THAT(pixel(50, 50), Looks(green));
}

using AtlasTest = EngineTest;

TEST_F(AtlasTest, WhatIsMissingOrDamagedIsNamed) {
  EXPECT_THAT([] { Image("ui/nothing"); }, ThrowsMessage<AssetError>(HasSubstr("ui/nothing")));

  const TempDir assets;
  assets.write("atlas/index.json", Assets::read("atlas/index.json"));
  // The index stays whole while the page is cut short, so the error has to come from reading the
  // page and must name it.
  assets.write("atlas/page0.texels", Assets::read("atlas/page0.texels").substr(0, 5001));
  relaunch({.assets = assets.path()});
  EXPECT_THAT([] { Display({}); },
              ThrowsMessage<AssetError>(HasSubstr("page0.texels: damaged at")));

  // Replaces the good index with one whose size has a single number. The relaunch makes the engine
  // read it afresh, and the error must give the path down to the faulty field.
  assets.write("atlas/index.json", R"({"pages": [{"file": "a", "size": [1]}]})");
  relaunch({.assets = assets.path()});
  EXPECT_THAT([] { Pictures::exists("a"); },
              ThrowsMessage<AssetError>(HasSubstr("atlas/index.json: pages[0].size")));
}

}  // namespace
}  // namespace engine
