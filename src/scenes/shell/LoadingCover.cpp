/*
 * Builds the cover shown while a scene loads: a sky with drifting clouds, the title, a bobbing
 * loading sign and a gauge.
 */
#include "scenes/kit/Kit.h"
#include "scenes/shell/Shell.h"

namespace scenes {
namespace {

void addCloud(Node art, Vec2 position, float width, float drift) {
  const Node cloud = kit::icon(art, "ui/cloud", position, width);
  cloud.find<Image>().color.a = 0.7f;
  kit::bob(cloud, {drift, 0}, 5);
}

}  // namespace

Node addLoadingCover(Node canvas, std::string name) {
  const Node cover = kit::blocker(canvas, std::move(name), Color::hex(0xc4ecff)).tagged("Panel");
  const Node art = kit::picture(cover, "ui/light/fade", RectDef::filling(), palette::sky);
  addCloud(art, {-200, 130}, 160, 24);
  addCloud(art, {215, 385}, 130, -20);
  addCloud(art, {-215, 400}, 100, 14);
  addCloud(art, {235, -190}, 150, -18);
  kit::icon(art, "ui/title", {0, 270});
  kit::bob(kit::icon(art, "ui/loading", {0, -20}), {0, 10}, 1.6f);
  // It must stay the cover's second child, after the art, because buildShell fetches it as
  // child(1) to set its fill and text.
  kit::gauge(cover, kit::at(0, -290, 400, 44), palette::gold);
  return cover;
}

}  // namespace scenes
