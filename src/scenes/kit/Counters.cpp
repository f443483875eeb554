/*
 * Builds the coin, gem and key displays and the progress gauge. Counters and key slots enter
 * themselves in lists on the nearest shell, which is how it finds them; a gauge is left to its
 * caller, who reaches the bar and the text by their child positions.
 */
#include "scenes/kit/Kit.h"
#include "ui/UIController.h"

namespace scenes::kit {
namespace {

/// Returns its icon. Its first child is the number, as the shell expects.
ObjectRef counter(Node wallet, std::string_view currency, float y, std::vector<ObjectRef>& list) {
  const Node pill = picture(wallet, "ui/frame/counter", at(8, y, 156, 36));
  label(pill, "0", {.rect = at(10, 0, 122, 32), .size = 23});
  list.push_back(pill);
  return icon(pill, currency, {2, 0}, 42, Anchor::left);
}

}  // namespace

Wallet wallet(Node parent, RectDef rect) {
  game::UIController& shell = *nearest<game::UIController>(parent);
  const Node root = box(parent, "Wallet", rect);
  return {.root = root,
          .coinIcon = counter(root, "ui/coin", 22, shell.coinPos),
          .gemIcon = counter(root, "ui/gem", -22, shell.diamondPos)};
}

Node keySlots(Node parent, Vec2 position, Vec2 anchor) {
  const Node group =
      picture(parent, "ui/frame/counter", at(position.x, position.y, 200, 64, anchor));
  // Slots 54 wide at steps of 58 leave gaps of 4, and the row spans -85 to 85 within the 200. Each
  // key is a child of its slot.
  for (const float x : {-58.f, 0.f, 58.f}) {
    icon(icon(group, "ui/keySlot", {x, 0}, 54), "ui/key", {}, 54);
  }
  nearest<game::UIController>(parent)->keyBoxPos.push_back(group);
  return group;
}

Node gauge(Node parent, RectDef rect, Color color) {
  const Node track = picture(parent, "ui/frame/track", rect);
  // The bar has to be added before the text to stay the first child. It starts empty.
  picture(track, "ui/frame/bar", RectDef::filling(4), color).find<Image>().fillAmount = 0;
  label(track, "", {.size = std::max(rect.size.y * 0.6f, 17.f)});
  return track;
}

}  // namespace scenes::kit
