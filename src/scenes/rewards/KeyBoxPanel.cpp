/*
 * Builds the chests page, where keys are spent to open a grid of chests. Each chest has a closed
 * figure, hidden contents and a button covering its cell; a press hands the cell to the
 * GameplayController, which also receives references to all these parts. Below the grid, a tip
 * gives way to the Continue button, whose place depends on whether the offer of more keys stands
 * beside it.
 */
#include "scenes/flow/Screens.h"
#include "scenes/flow/Visibility.h"
#include "scenes/kit/GiftIcons.h"
#include "scenes/kit/Kit.h"
#include "scenes/rewards/Rewards.h"
#include "flow/GameplayController.h"
#include "engine/animation/Figure.h"

namespace scenes {
namespace {

using game::GameplayController;
using game::KeyBoxParts;

constexpr int kChestsInRow = 3;
constexpr Vec2 kCellSize{144, 136};
constexpr Vec2 kCellPitch = kCellSize + Vec2(10);
constexpr float kButtonRow = -294;

KeyBoxParts::Chest addChest(Node grid, int index, GameplayController& game) {
  // Integer division gives the row and the remainder the column, both shifted to centre a grid of
  // three by three: index 0 is at (-154, 146) and index 5 at (154, 0).
  const Vec2 place = kCellPitch * Vec2(index % kChestsInRow - 1, 1 - index / kChestsInRow);
  const Node cell =
      kit::picture(grid, "ui/frame/cellBlue", kit::at(place.x, place.y, kCellSize.x, kCellSize.y));

  // What the chest reveals. It stays hidden, with blank amount and icons, and is passed on in the
  // returned parts.
  const Node content = kit::picture(cell, "ui/frame/cellGold").hidden();
  kit::rays(content, {0, 4}, 136, palette::white.withAlpha(0.9f));
  const Node icons = kit::popIn(kit::giftIcons(content, {0, 10}, 92), 0.1f);
  Text& amount = kit::label(content, "", {.rect = kit::at(0, -40, 120, 36), .size = 30});

  const Node closed = cell.child("Closed").at(0, -42).scaled(1.5f * pixelsPerUnit);
  addFigure(closed, {.rig = "objects/chest"});

  // The game makes this button's click, and only when a key is spent.
  const Node button = kit::box(cell, "earnKeyBox");
  // The handler passes the cell and not an index, so the game has to find the chest from its node.
  button.add<Button>("earnKeyBox").onClick.add(&game, [&game, cell] { game.earnKeyBox(cell); });
  kit::icon(button, "ui/key", {-22, 26}, 42, Anchor::bottomRight);
  return {.closed = closed, .content = content, .slot = {amount, icons}, .button = button};
}

void addChests(Node page, GameplayController& game) {
  kit::rays(page, {0, 60}, 820, palette::lemon.withAlpha(0.4f));
  const Node frame = kit::popIn(kit::picture(page, "ui/frame/panel", kit::at(0, 20, 512, 524)));
  const Node grid = kit::box(frame, "Chests", kit::at(0, -6, 0, 0));
  for (int i = 0; i < KeyBoxParts::kChests; ++i) {
    // The same index picks the place in the grid and the entry in `chests`, so the two stay in
    // step.
    game.keyBoxParts.chests[i] = addChest(grid, i, game);
  }
  const Node plate = kit::picture(frame, "ui/frame/night", kit::at(0, 4, 224, 80, Anchor::top));
  kit::keySlots(plate, {});
}

void addButtons(Node page, GameplayController& game) {
  const Node tip = kit::label(page, "Pick a chest for each key!",
                              {.rect = kit::at(0, kButtonRow, 460, 44), .size = 30})
                       .object();
  // To the right of the Continue button: this one spans 18 to 250, the other -250 to -2 when both
  // are shown.
  game.plus3KeyButton = kit::popIn(
      kit::button(page, {.name = "watchPlus3Key",
                         .rect = kit::at(134, kButtonRow, 232, 88),
                         .tone = kit::Tone::Purple,
                         .text = "+3",
                         .icon = "ui/key",
                         .video = true,
                         .onClick = kit::call(game, &GameplayController::watchPlus3Key)}));
  const Node end = kit::popIn(kit::button(page, {.name = "close",
                                                 .rect = kit::at(0, kButtonRow, 248, 88),
                                                 .text = "Continue",
                                                 .onClick = kit::hide(page)}));
  game.endKeyBoxButton = end;
  // They share the middle of the row, so the tip is shown just while the button is not.
  showUnless(tip, end);
  // Alone, it stands in the middle.
  game.plus3KeyButton->add<Visibility>().changed.add(end.ref(), [end](bool hasNeighbour) {
    // Moves to -126 while the offer of keys is visible and back to 0 once it is hidden. It runs on
    // changes of the offer's visibility, so nothing else needs to place the button.
    end.find<Rect>().setAnchoredPosition({hasNeighbour ? -126 : 0, kButtonRow});
  });
}

}  // namespace

void buildKeyBoxes(Node scene) {
  auto& game = scene.find<GameplayController>();
  const Node page = kit::page(gameCanvas(scene), "keyBoxPanel", "Chests");
  // Leaving with keys in hand would waste the next one that is found.
  page.find<Button>().object().setActive(false);
  // Has to come after the button lookup above: chests bring buttons of their own, which that
  // search could find instead.
  addChests(page, game);
  addButtons(page, game);
  const kit::Wallet wallet = kit::wallet(page);
  game.keyBoxParts.counters = {wallet.coinIcon, wallet.gemIcon};
  game.keyBoxPanel = page;
}

}  // namespace scenes
