/*
 * Draws a banner along the top or bottom edge, with a background across the whole width and a card
 * that holds the ad and takes the clicks. It is built hidden, shown and hidden through
 * `setVisible`, and destroyed with its owner unless it has already gone.
 */
#include "platform/local/ads/BannerStrip.h"

#include "platform/local/ads/Widgets.h"
#include "engine/core/Screen.h"

namespace platform {

using namespace widgets;

namespace {

constexpr int kSortingOrder = 400;
constexpr float kHeight = 72;  // canvas units

// Anchor and pivot are both on the left, so `x` is where a line begins, whatever its width.
RectDef line(float x, float y, float width, float height) {
  return {
      .anchor = Anchor::left, .position = {x, y}, .size = {width, height}, .pivot = Anchor::left};
}

void build(Node root, const BannerStrip::Def& def) {
  const Vec2 edge = def.edge == BannerEdge::Top ? Anchor::top : Anchor::bottom;
  picture(root, "", {.anchor = edge, .size = {0, kHeight}, .stretch = {1, 0}, .pivot = edge},
          def.background);

  // Caps the card at 524 of the 540 units; a width of 320 stays 320.
  const float width = std::min(def.width, BannerStrip::kFullWidth - 16);
  const Node card = picture(root, "ads/parts/card",
                            {.anchor = edge, .size = {width, kHeight}, .pivot = edge}, paper);
  picture(card, def.ad.icon, at(38, 0, 56, 56, Anchor::left));
  words(card, def.ad.headline, line(76, 13, 180, 28), 24).align = Text::Align::Left;
  words(card, def.ad.body, line(76, -15, 260, 22), 17, dusk).align = Text::Align::Left;
  testAdTag(card, {-160, 13}, Anchor::right);
  plate(card, def.ad.callToAction, at(-62, 0, 104, 52, Anchor::right), def.ad.color);
  onAdClick(card, def.onClicked);
  root.hidden();
}

}  // namespace

BannerStrip::BannerStrip(const Def& def)
    : root_(overlay("Banner", kSortingOrder, [&def](Node root) { build(root, def); })) {}

BannerStrip::~BannerStrip() {
  if (root_) root_->destroy();
}

void BannerStrip::setVisible(bool visible) { root_->setActive(visible); }

float BannerStrip::heightInPixels() {
  // The smaller ratio counts: a screen of 1080 by 2400 gives 2 and 2.5, so the strip is 144 pixels
  // high.
  const Vec2 pixelsPerUnit = engine::Screen::size() / Vec2(540, 960);
  return kHeight * std::min(pixelsPerUnit.x, pixelsPerUnit.y);
}

}  // namespace platform
