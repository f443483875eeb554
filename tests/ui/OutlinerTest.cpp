/*
 * Checks the outlines drawn around groups of objects, partly by pixels and partly by the commands
 * recorded for the camera. A test adds groups with addGroup, puts squares in them, and calls init,
 * which collects the models and fills the command buffers; only then does draw show a rim. Later
 * changes to what is outlined need CreateCommandBuffer, apart from an object that is switched off
 * or destroyed.
 */
#include "support/PixelTest.h"
#include "ui/Outliner.h"
#include "ui/OutlinerObject.h"

namespace game {
namespace {

using namespace support;

class OutlinerTest : public PixelTest {
 protected:
  // Two colours serve groups 0 and 1. The body runs after the member initialisers, so the outliner
  // already exists here.
  OutlinerTest() { outliner.outlineColor = {red, green}; }

  /// Adds a root, and returns the object whose children are its models.
  Node addGroup() {
    const Node top = root();
    outliner.parent.push_back(top);
    return top.child("Slot").child("Variant");
  }

  template <class Command>
  std::vector<Command> recorded(int group = 0) const {
    // Commands are copied out in recorded order, and the copies share ownership of what they point
    // to until the vector is gone.
    std::vector<Command> found;
    for (const auto& command : outliner.commandBuffer.at(group)->commands()) {
      if (const auto* each = std::get_if<Command>(&command)) found.push_back(*each);
    }
    return found;
  }

  Outliner& outliner = camera->object().add<Outliner>();
};

TEST_F(OutlinerTest, EachGroupsColourAppearsAroundItsObjectsAndNowhereElse) {
  const std::vector<std::pair<Vec2, Color>> groups{
      {{150, 202}, red}, {{350, 602}, green}, {{150, 802}, white}};  // the last has no entry
  for (const auto& [centre, color] : groups) square(addGroup(), {centre, 0}, blue);
  square(root(), {400, 200, 0}, blue);
  draw();
  // A copy is needed, since the next draw replaces the shot.
  const Screenshot plain = shot;
  outliner.init();
  draw();

  for (const auto& [centre, color] : groups) {
    for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      const glm::ivec2 beside = centre + side * 52.5f;
      EXPECT_THAT(pixel(beside.x, beside.y), Looks(color));
    }
  }
  int strays = 0;
  for (int y = 0; y < shot.height; y += 3) {
    for (int x = 0; x < shot.width; x += 3) {
      const bool onARim = std::ranges::any_of(groups, [&](const auto& group) {
        // Rows of the shot count from the top and the scene's y from the bottom, hence the flip.
        // The larger of the two offsets measures a square ring, so anything from 45 to 65 away
        // from a centre counts as rim.
        const Vec2 offset = glm::abs(Vec2(x, shot.height - y) - group.first);
        return std::abs(std::max(offset.x, offset.y) - 55) < 10;
      });
      strays += !onARim && shot.at(x, y) != plain.at(x, y);
    }
  }
  EXPECT_EQ(strays, 0);
}

TEST_F(OutlinerTest, FollowsAPicturesShapeAndIsFaintWhereItIsHidden) {
  square(addGroup(), {270, 480, 0}, white, 200).setPicture("ui/coin");
  square(addGroup(), {150, 202, 0}, white);
  square(root(), {150, 202, -1}, black, 200);
  outliner.init();
  draw();
  // This is the corner of the 200 wide square. The coin does not fill it, so no rim may appear
  // there.
  EXPECT_THAT(pixel(370, 580), Looks(black));
  // The black square covers this spot, and the green of the second group shows through at 0.3 of
  // its strength.
  EXPECT_THAT(pixel(202, 202), Looks(Color{0, 0.3f, 0}));
}

TEST_F(OutlinerTest, TargetsAndBlurFollowTheCamerasTexture) {
  camera->targetTexture = std::make_shared<RenderTexture>(glm::ivec2(1080, 1920));
  outliner.blurSize = {8};
  addGroup();
  outliner.init();
  for (const auto& get : recorded<CommandBuffer::GetTemporary>()) {
    // The targets are a quarter of the camera's texture each way: 1080 / 4 = 270 and 1920 / 4 =
    // 480.
    EXPECT_EQ(get.size, glm::ivec2(270, 480));
  }
  EXPECT_EQ(std::get<Vec4>(recorded<CommandBuffer::SetGlobal>().at(0).value), Vec4(1, 0, 0, 0));
}

TEST_F(OutlinerTest, InitTakesTheModelsOfActiveVariantsOnly) {
  const Node variant = addGroup();
  const Ref<Graphic> single = square(variant, {}, white);
  const Node holder = square(variant, {}, white).object();
  const Ref<Graphic> piece = square(holder, {}, white);
  square(Node(variant->parent()).child("Other").hidden(), {}, white);
  outliner.parent.emplace_back();
  outliner.init();

  ASSERT_EQ(outliner.outlinedObjects.at(0).size(), 2);
  EXPECT_EQ(outliner.outlinedObjects[0][0]->renderers, std::vector{single});
  // A model with a graphic beneath it is outlined by that child, and its own graphic is left out.
  EXPECT_EQ(outliner.outlinedObjects[0][1]->renderers, std::vector{piece});
  EXPECT_EQ(camera->commandBuffers().size(), 2);

  // An empty entry beside a real group still left two buffers above, but a list with nothing
  // except null takes them all away.
  outliner.parent = {nullptr};
  outliner.init();
  EXPECT_TRUE(camera->commandBuffers().empty());
}

TEST_F(OutlinerTest, AnObjectJoinsAtTheNextRebuildAndLeavesAtOnce) {
  addGroup();
  outliner.init();
  auto& member = square(root(), {150, 202, 0}, blue).object().add<OutlinerObject>();
  const auto rim = [this] { return draw(), pixel(202, 202); };
  EXPECT_THAT(rim(), Looks(black));
  outliner.CreateCommandBuffer();
  EXPECT_THAT(rim(), Looks(red));
  member.setEnabled(false);
  EXPECT_THAT(rim(), Looks(black));
  EXPECT_EQ(camera->commandBuffers().size(), 1);

  outliner.setEnabled(false);
  outliner.setEnabled(true);
  draw();
  // The one call left is the blue square itself. The member is still disabled, so switching the
  // outliner back on adds no outline draws.
  EXPECT_EQ(display.drawCalls(), 1);
}

TEST_F(OutlinerTest, ADestroyedGraphicIsSkippedAndItsMaterialReleased) {
  Image& image = square(addGroup(), {150, 202, 0}, blue);
  image.setPicture("ui/coin");
  outliner.init();
  // A weak pointer watches the material without keeping it alive, so it expires once the rebuilt
  // buffer lets go.
  const std::weak_ptr copy = recorded<CommandBuffer::DrawGraphic>().at(0).material;
  EXPECT_EQ(copy.lock()->floats.at("_Cutoff"), 0.1f);

  image.object().destroy();
  frames();
  draw();
  EXPECT_THAT(pixel(200, 202), Looks(black));
  outliner.CreateCommandBuffer();
  EXPECT_TRUE(recorded<CommandBuffer::DrawGraphic>().empty());
  EXPECT_TRUE(copy.expired());
}

}  // namespace
}  // namespace game
