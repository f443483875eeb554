/*
 * Builds the prize page: a cabinet in which a strip of cells slides past a fixed pointer, and a
 * popup for what was won. Nothing here picks a prize. The builders fill GameplayController's
 * rouletteParts with the nodes it works on, and the buttons call back into it. Two strips share
 * the window: a looping parade, and the roulette, which takes its place while shown.
 * GameplayController and UIController must be in the scene before buildPrizeRoulette looks them
 * up.
 */
#include "scenes/cast/Cast.h"
#include "scenes/flow/Visibility.h"
#include "scenes/kit/GiftIcons.h"
#include "scenes/meta/MenuPage.h"
#include "scenes/rewards/Rewards.h"
#include "flow/GameplayController.h"
#include "flow/Prizes.h"
#include "ui/UIController.h"
#include "ui/tween/TweenScalar.h"
#include "ui/tween/TweenVector.h"
#include "engine/canvas/Canvas.h"

namespace scenes {
namespace {

using game::GameplayController;
using game::RouletteParts;
using game::StaticVar::keySound;

// Distance between cell centres. Cells are 112 wide, which leaves gaps of 12, and cell i lies at x
// = 124 * i within the strip.
constexpr float kCellPitch = 124;
constexpr float kIconWidth = 84;
/// This many cells can be seen on each side of the pointer.
constexpr int kCellsBeside = 2;
constexpr Vec2 kCabinetSize{520, 232};

Node addCell(Node strip, int index) {
  return kit::picture(strip, index % 2 == 0 ? "ui/frame/cell" : "ui/frame/cellBlue",
                      kit::at(kCellPitch * static_cast<float>(index), 0, 112, 124));
}

/// Whenever the strip is shown, it runs until `cells` more have passed the pointer.
game::TweenPositionTo& scroll(Node strip, int cells, float seconds) {
  auto& tween = strip.add<game::TweenPositionTo>();
  // The strip starts two cells to the left, so cell 2 is under the pointer and cells 0 and 1 fill
  // the space before it. With `cells` at 8, x runs from -248 to -1240, and cell 10, at 1240 in the
  // strip, ends up there.
  tween.valueFrom = {-kCellPitch * kCellsBeside, 0, 0};
  tween.valueTo = {-kCellPitch * static_cast<float>(kCellsBeside + cells), 0, 0};
  tween.tweenTime = seconds;
  return tween;
}

/// What drifts past between spins.
Node addParade(Node window) {
  using namespace game::StaticKeyEnum;
  const std::array<std::string, 8> pictures{"ui/icon/coins", itemIcon(WeaponsId::Pistol),
                                            "ui/icon/gems",  itemIcon(HeadSkinId::Pumpkin),
                                            "ui/icon/coins", itemIcon(WeaponsId::Scythe),
                                            "ui/icon/gems",  itemIcon(CostumeSkinId::Demon_Wing)};
  // The number of pictures must stay even. addCell alternates the frames by index, so an odd lap
  // would swap their colours at each repeat.
  const int lap = std::ssize(pictures);
  const Node strip = kit::box(window, "Parade", {});
  // Cells 0 to 12: a lap of 8 and the five in view at its end. Cells 8 to 12 repeat 0 to 4, which
  // hides the jump back to the start.
  for (int i = 0; i <= lap + 2 * kCellsBeside; ++i) {
    kit::icon(addCell(strip, i), pictures[i % lap], {0, 2}, kIconWidth);
  }
  scroll(strip, lap, 16).loopType = Loop::Repeat;
  return strip;
}

Node addRoulette(Node window, RouletteParts& parts, game::UIController& shell) {
  // Hidden at first, because showing it is what sets the spin going.
  const Node strip = kit::box(window, "Roulette", {}).hidden();
  for (int i = 0; i < RouletteParts::kCells; ++i) {
    const Node cell = addCell(strip, i);
    if (i == RouletteParts::kPrizeCell) {
      parts.prizeCell = cell;
      // The gold frame is added before the icons, so that they are drawn over it.
      parts.wonMark = kit::picture(cell, "ui/frame/cellGold");
      kit::rays(parts.wonMark, {}, 120, palette::white);
    }
    parts.cellIcons[i] = kit::giftIcons(cell, {0, 2}, kIconWidth);
  }
  // scroll counts from cell 2, so that lead is taken off to stop on the prize cell itself. Were
  // kPrizeCell 30, the strip would travel 28 cells and end at -3720, with cell 30 at the pointer.
  // Two more cells are in view beyond it, so kCells must be at least kPrizeCell + 3.
  auto& spin = scroll(strip, RouletteParts::kPrizeCell - kCellsBeside, RouletteParts::kSpinSeconds);
  spin.easeType = Ease::OutCubic;
  spin.onStart.add(&shell, [&shell] { shell.onSound(keySound::SpinWheel); });
  spin.onComplete.add(&shell, [&shell] { shell.onSound(keySound::SpinEnd); });
  return strip;
}

/// Two rows of bulbs in which every other one lights up in turn.
void addBulbs(Node cabinet) {
  for (int i = -5; i <= 5; ++i) {
    for (const float y : {-92.f, 98.f}) {
      const Node bulb = kit::icon(cabinet, "ui/prize/bulb", {43.f * static_cast<float>(i), y});
      bulb.find<Image>().color = Color::hex(0xc9740c);
      auto& blink = kit::icon(bulb, "ui/prize/bulb").add<game::TweenAlphaTo>();
      // Even columns start lit and odd ones dark. The two ends add up to 1, so neighbours trade
      // places. The tinted bulb underneath stays visible when the lit one has faded.
      blink.valueFrom = i % 2 == 0 ? 1 : 0;
      blink.valueTo = 1 - blink.valueFrom;
      blink.tweenTime = 0.45f;
      blink.easeType = Ease::InOutExpo;
      blink.loopType = Loop::PingPong;
    }
  }
}

void addCabinet(Node body, RouletteParts& parts, game::UIController& shell) {
  const Node cabinet = kit::popIn(
      kit::picture(body, "ui/button/gold", kit::at(0, 14, kCabinetSize.x, kCabinetSize.y)));
  addBulbs(cabinet);
  const Node window =
      kit::picture(cabinet, "ui/frame/night", kit::at(0, 3, kCabinetSize.x - 28, 164));
  // The strips are clipped to the glass. The pointers belong to the window instead, so they are
  // not cut off.
  const Node glass = kit::box(window, "Glass", RectDef::filling(4));
  glass.add<Clip>();
  const Node parade = addParade(glass);
  const Node roulette = addRoulette(glass, parts, shell);
  showUnless(parade, roulette);
  parts.roulette = roulette;
  kit::icon(window, "ui/prize/pointer", {0, 4}, 0, Anchor::top);
  kit::icon(window, "ui/prize/pointer", {0, -4}, 0, Anchor::bottom).rotated(180);
}

/// It stands on the cabinet.
void addPresent(Node body) {
  kit::rays(body, {0, 200}, 520, palette::lemon.withAlpha(0.5f));
  const Node present = kit::popIn(kit::box(body, "Present", kit::at(0, 178, 0, 0)), 0.1f);
  kit::icon(present, "ui/icon/coinBag", {-132, -14}, 104).rotated(8);
  kit::icon(present, "ui/icon/gems", {134, -20}, 104).rotated(-6);
  kit::icon(present, "ui/prize/box");
  kit::bob(kit::icon(present, "ui/prize/lid", {0, 94}), {0, 10}, 0.7f);
}

void addPrizeList(Node body) {
  const auto span = [](game::PrizeRange range) {
    return fmt::format("{}–{}", range.least, range.most);
  };
  const auto add = [&](float x, std::string_view picture, std::string text) {
    const Node pill = kit::picture(body, "ui/frame/counter", kit::at(x, -158, 144, 44));
    kit::label(pill, std::move(text), {.rect = kit::at(12, 0, 104, 36), .size = 23});
    kit::icon(pill, picture, {4, 0}, 46, Anchor::left);
  };
  add(-164, "ui/coin", span(game::kRouletteCoins));
  add(8, "ui/gem", span(game::kRouletteGems));
  add(180, "ui/icon/gift", "New item");
}

void addRewardPanel(Node page, GameplayController& game) {
  // With no close button, the player leaves through one of the claim buttons.
  const auto [root, window] = kit::popup(page, {.name = "rewardPanel",
                                                .title = "You won!",
                                                .size = {460, 520},
                                                .tone = kit::Tone::Gold,
                                                .closable = false});
  RouletteParts& parts = game.rouletteParts;
  parts.rewardPanel = root;
  parts.rewardContent = window;

  const Node slot = kit::box(window, "Gift", kit::at(0, 76, 0, 0));
  kit::rays(slot, {}, 280, palette::gold.withAlpha(0.7f));
  parts.rewardSlot.icons = kit::pulse(kit::giftIcons(slot, {0, 14}, 128), 1.08f);
  parts.rewardSlot.amountLabel =
      kit::label(slot, "", {.rect = kit::at(0, -76, 240, 56), .size = 48});

  parts.doubleButton = kit::pulse(
      kit::button(window, {.name = "claimRewardX2Gacha",
                           .rect = kit::at(0, -82, 300, 84),
                           .tone = kit::Tone::Purple,
                           .text = "Claim x2",
                           .video = true,
                           .onClick = kit::call(game, &GameplayController::claimRewardX2Gacha)}),
      1.04f);
  const Node note = kit::print(window, "A new item for your hero!",
                               {.rect = kit::at(0, -66, 380, 40), .size = 28})
                        .object();
  // The note overlaps the place of the x2 button, so it shows just while that button is hidden.
  showUnless(note, parts.doubleButton);
  kit::button(window, {.name = "claimGacha",
                       .rect = kit::at(0, -176, 300, 80),
                       .text = "Claim",
                       .onClick = boundTo(&game, [&game] { game.claimGacha(); })});
}

}  // namespace

void buildPrizeRoulette(Node scene) {
  auto& game = scene.find<GameplayController>();
  const MenuPage page =
      addMenuPage(scene, {.name = "gachaPanel",
                          .title = "Prizes",
                          .button = {.rect = kit::at(56, -110, 76, 76, Anchor::left),
                                     .tone = kit::Tone::Red,
                                     .text = "Prizes",
                                     .icon = "ui/icon/gift"}});
  addPresent(page.body);
  addCabinet(page.body, game.rouletteParts, scene.find<game::UIController>());
  addPrizeList(page.body);
  kit::pulse(
      kit::button(page.body, {.name = "rewardWatchGacha",
                              .rect = kit::at(0, -268, 300, 96),
                              .tone = kit::Tone::Purple,
                              .text = "Spin",
                              .video = true,
                              .onClick = kit::call(game, &GameplayController::rewardWatchGacha)}),
      1.04f);
  // Added to the root after the body, so it covers the page. It must exist before the wallet is
  // moved, since the wallet takes the last place among the children present at that moment.
  addRewardPanel(page.root, game);
  // The prize flies to the counters, so they stay clear of the reward panel's dimmer.
  page.wallet.root->setSiblingIndex(page.root->childCount() - 1);

  game.gachaPanel = page.root;
  game.rouletteParts.counters = {page.wallet.coinIcon, page.wallet.gemIcon};
}

}  // namespace scenes
