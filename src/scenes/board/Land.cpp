/*
 * Builds the scenery of a tower set in layers that Parallax moves with the camera. The pace rises
 * with nearness, from 0 for the sky through 0.1, 0.2 and 0.55 to 1 for the ground, so farther
 * layers seem to pass more slowly. The nearest Theme decides the pictures, so both entry points
 * need a node that has one at or above it.
 */
#include "scenes/board/Land.h"

#include "scenes/board/Geometry.h"
#include "scenes/board/Parallax.h"
#include "scenes/board/Props.h"
#include "scenes/board/Theme.h"
#include "engine/draw/Image.h"

#include <cmath>
#include <span>

namespace scenes {

using namespace engine;
using namespace geometry;

namespace {

/// Below this the near land hides everything, so nothing farther is drawn there.
constexpr float horizon = pixels(90);
/// The clouds and the stars repeat after this width.
constexpr float skyPeriod = widestView;

struct Cloud {
  const char* picture;
  Vec2 position;
  float scale;
};

constexpr Cloud dayClouds[] = {
    {"world/heavens/cloud-big", {-2.4f, 7.1f}, 1},
    {"world/heavens/cloud-small", {0.9f, 5.6f}, 0.9f},
    {"world/heavens/cloud-small", {3.0f, 8.9f}, 1},
    {"world/heavens/cloud-big", {6.2f, 6.6f}, 0.85f},
    {"world/heavens/cloud-small", {-6.1f, 9.2f}, 0.8f},
    {"world/heavens/cloud-small", {7.4f, 10.4f}, 0.7f},
};
constexpr Cloud nightClouds[] = {
    {"world/heavens/wisp", {-2.2f, 6.4f}, 1},
    {"world/heavens/wisp", {2.6f, 7.6f}, 0.8f},
    {"world/heavens/wisp", {6.8f, 5.9f}, 1},
};

/// Repeats a picture sideways, far enough to fill the widest view wherever it has slid to.
Node addStrip(Node parent, const std::string& picture, int order, Parallax::Def motion,
              float rows = 1) {
  const Vec2 tile = Pictures::size(picture) / pixelsPerUnit;
  const Node strip = addPicture(parent, picture, order);
  Image& image = strip.find<Image>();
  image.tiled = true;
  // One tile more than the view needs, because the strip slides up to half a tile either way. A
  // tile 5 wide gives ceil(16 / 5) + 1 = 5 tiles, or 25 units.
  image.size = tile * Vec2(std::ceil(widestView / tile.x) + 1, rows);
  // Replaces any period passed in: the strip's jump goes unseen only if it is exactly one tile.
  motion.period = tile.x;
  strip.add<Parallax>(motion);
  return strip;
}

void addStars(Node sky) {
  // A separate stream with a fixed seed, so the stars fall in the same places each time. The order
  // of the three draws is part of the pattern.
  RandomStream scatter(7);
  for (int index = 0; index < 60; ++index) {
    const float x = scatter.range(-widestView / 2, widestView / 2);
    const float y = scatter.range(6.5f, 15.5f);
    const float brightness = scatter.range(0.35f, 0.9f);
    addPicture(sky, "world/heavens/star", order::heavens, Color().withAlpha(brightness))
        .at(x, y)
        .scaled(brightness);
  }
}

void addSky(Node backdrop, const Theme& theme, ObjectRef camera) {
  const Node sky = backdrop.child("Sky");
  // With no pace and no drift the sky stays centred on the camera, so the gradient needs no spare
  // width.
  sky.add<Parallax>(Parallax::Def{.camera = camera, .pace = 0});
  const Node gradient = addPicture(sky, theme.picture("sky"), order::sky).at(0, horizon);
  gradient.find<Image>().size = Vec2(widestView, 15);
  if (theme.isNight()) addStars(sky);
  addPicture(sky, theme.isNight() ? "world/heavens/moon" : "world/heavens/sun", order::heavens)
      .at(-1.1f, 7.7f);
}

void addClouds(Node backdrop, std::span<const Cloud> clouds, ObjectRef camera) {
  const Node bank = backdrop.child("Clouds");
  bank.add<Parallax>(
      Parallax::Def{.camera = camera, .period = skyPeriod, .pace = 0.1f, .drift = 0.08f});
  // The bank slides up to 8 either way and the view reaches 8 from its centre, so clouds are
  // needed as far as 16 out on both sides.
  for (const float repeat : {-skyPeriod, 0.f, skyPeriod}) {
    for (const Cloud& cloud : clouds) {
      addPicture(bank, cloud.picture, order::heavens)
          .at(cloud.position.x + repeat, cloud.position.y)
          .scaled(cloud.scale);
    }
  }
}

}  // namespace

void buildBackdrop(Node backdrop, ObjectRef camera) {
  const Theme& theme = Theme::of(backdrop);
  addSky(backdrop, theme, camera);
  // The arrays differ in length and so in type; naming the span gives the conditional a common
  // type.
  addClouds(backdrop, theme.isNight() ? std::span<const Cloud>(nightClouds) : dayClouds, camera);
  addStrip(backdrop, theme.picture("land/far"), order::farLand, {.camera = camera, .pace = 0.2f})
      .at(0, horizon);
  addStrip(backdrop, theme.picture("land/near"), order::nearLand,
           {.camera = camera, .pace = 0.55f});
}

void buildGround(Node ground, ObjectRef camera) {
  const Theme& theme = Theme::of(ground);
  addStrip(ground, theme.picture("land/earth"), order::ground, {.camera = camera}, 4)
      .at(0, -pixels(81));
  addStrip(ground, theme.picture("land/ground"), order::ground, {.camera = camera});
  // A child of the ground, not of a strip, so it does not follow the camera. It runs well past the
  // last tower, at 23.4.
  addSolid(ground, {-20, -10}, {120, 0});
}

}  // namespace scenes
