/*
 * Draws the scenery of each tower type over a black and then a white background at several camera
 * positions and expects the two pictures to match, because a pixel that nothing covers takes the
 * background colour and differs between them.
 */
#include "support/PixelTest.h"
#include "scenes/board/Geometry.h"
#include "scenes/board/Towers.h"
#include "engine/core/Screen.h"

namespace scenes {
namespace {

using namespace engine;
using game::StaticKeyEnum::TowerType;

using Land = support::PixelTest;

TEST_F(Land, FillsTheWidestViewWhereverTheCameraGoes) {
  Screen::resize(384, 512);
  camera->orthographicSize = 10.42f;  // zoomed out for a giant boss
  for (const TowerType type : enumValues<TowerType>()) {
    const ObjectRef map = build(
        [&](Node node) { buildTowerSet(node.at(0, geometry::groundY), type, camera->object()); });
    for (const float x : {0.f, 2.39f, 8.7f, 24.1f, 75.f}) {
      camera->object().setPosition({x, 0, -10});
      frames();
      // Wherever there is a gap, the background shows through.
      camera->background = support::black;
      draw();
      const Screenshot onBlack = shot;
      camera->background = support::white;
      draw();
      // Differences up to 7 pass, so 100 against 107 counts as alike and 100 against 108 does not.
      const auto alike = [](int one, int other) { return std::abs(one - other) < 8; };
      EXPECT_TRUE(std::ranges::equal(onBlack.rgba, shot.rgba, alike)) << enumName(type) << " " << x;
    }
    // A map left standing could cover a gap in the next type's set.
    map->destroy();
  }
}

}  // namespace
}  // namespace scenes
