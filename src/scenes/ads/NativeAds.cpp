/*
 * Builds the two places where a native ad can show: a card on a canvas panel and a poster in a
 * tower. Both put a NativeAdPanel on an outer node that stays active and hide the inner node that
 * holds the pictures and texts. The panel gets that inner node as its ContainerObj, along with the
 * views to fill, so the ad's contents and its visibility both go through the panel.
 */
#include "scenes/ads/Ads.h"
#include "scenes/kit/Kit.h"
#include "ads/NativeAdPanel.h"
#include "engine/draw/Image.h"

namespace scenes {
namespace {

using ZepToolKit::NativeAdPanel;

/// A view that the ad fills.
Image& pictureView(Node parent, RectDef rect) {
  return kit::picture(parent, "", rect).find<Image>();
}

Text& leftAligned(Node parent, RectDef rect, float size, Color color = palette::ink) {
  return kit::print(parent, "",
                    {.rect = rect, .size = size, .color = color, .align = Text::Align::Left});
}

/// The mark that tells an ad from the game, with the advertiser's name on it.
Text& advertiserTag(Node parent, Vec2 position) {
  const RectDef rect = kit::at(position.x, position.y, 68, 22);
  return kit::print(kit::picture(parent, "ads/parts/tag", rect, palette::gold), "", {.size = 16});
}

void buildBoard(Node root) {
  // Laid out in picture pixels, up from the floor.
  const Node board = root.tagged("GadsmeAds").child("Board").scaled(1 / pixelsPerUnit).hidden();
  kit::picture(board, "ads/parts/easel", kit::at(0, 22, 80, 48));
  const Node card = kit::picture(board, "ads/parts/card", kit::at(0, 72, 132, 104), palette::paper);

  // Sits on the root and not on the hidden board, so that hiding the board does not switch the
  // panel off too.
  auto& panel = root.add<NativeAdPanel>();
  panel.AdsPosition = "native_ingame";
  panel.ContainerObj = board;
  panel.ContentImage = pictureView(card, kit::at(0, 10, 106, 72));
  panel.HeadLineText = kit::print(card, "", {.rect = kit::at(0, -37, 118, 20), .size = 16});
  panel.AdvertiserText = advertiserTag(card, {-40, 46});
  panel.IconAdChoicesImage = pictureView(card, kit::at(58, 46, 20, 20));
}

}  // namespace

// The size in `where` is overwritten, because the parts of the card stand at fixed offsets from
// its middle and would not follow another size.
Node nativeAdCard(Node parent, std::string placement, RectDef where) {
  where.size = kNativeAdCardSize;
  const Node slot = kit::box(parent, placement, where);
  const Node card = kit::picture(slot, "ads/parts/card", RectDef::filling(), palette::paper);

  auto& panel = slot.add<NativeAdPanel>();
  // Moved from only after the slot has taken its name from it.
  panel.AdsPosition = std::move(placement);
  panel.ContainerObj = card.hidden();
  // Across the card, which spans -150 to 150, the logo takes -141 to -93, the headline -86 to 58
  // and the button 64 to 140. Widening one of them means moving its neighbour.
  panel.IconLogoImage = pictureView(card, kit::at(-117, 0, 48, 48));
  panel.HeadLineText = leftAligned(card, kit::at(-14, 13, 144, 24), 20);
  panel.AdvertiserText = advertiserTag(card, {-52, -13});

  const Node rating = kit::box(card, "Rating", kit::at(18, -13, 56, 22));
  kit::icon(rating, "ads/parts/star", {-18, 0}, 20);
  panel.RatingText = leftAligned(rating, kit::at(12, 0, 34, 22), 16, palette::dusk);

  const Node action =
      kit::picture(card, "ads/parts/button", kit::at(102, 0, 76, 44), palette::blue);
  panel.CallToActionText = kit::label(action, "", {.rect = kit::at(0, 3, 62, 30), .size = 18});
  // Overhangs the corner on purpose of its offset: it reaches 154 across and 38 up, while the card
  // ends at 150 and 32.
  panel.IconAdChoicesImage = pictureView(card, kit::at(144, 28, 20, 20));
  return slot;
}

Prefab nativeAdBoard() { return {"NativeAdsIngame", buildBoard}; }

}  // namespace scenes
