#include "scenes/cast/Cast.h"
#include "scenes/kit/Kit.h"
#include "scenes/shell/ShellPanels.h"
#include "ui/UIController.h"

#include <array>

namespace scenes {
namespace {

/// Gold, gear, and an item that has no picture of its own.
constexpr std::array kRewardIcons{"ui/icon/coins", "ui/icon/cog", "ui/icon/gift"};
constexpr int kPackRows = 4;
constexpr float kRowPitch = 96;

/// Where two families share a name, the first to be added keeps it.
template <class Family>
void addItemIcons(game::UIController& shell) {
  for (const Family id : enumValues<Family>()) shell.itemIcons.emplace(enumName(id), itemIcon(id));
}

RectDef rowRect(int row, int rows) {
  return kit::at(0, (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kRowPitch, 300,
                 88);
}

/// A reward holds a slot, and the slot an icon and an amount.
void addReward(Node parent, const char* icon, RectDef rect) {
  const Node slot = kit::picture(kit::box(parent, "Reward", rect), "ui/frame/cellGold");
  kit::icon(slot, icon, {60, 3}, 68, Anchor::left);
  kit::label(slot, "", {.rect = kit::at(44, 3, 170, 60), .size = 40});
}

/// Returns the panel. Its first child is left empty for the rows.
Node addRewardPanel(Node canvas, std::string name, int rows) {
  const float edge = static_cast<float>(rows) * kRowPitch / 2 + 70;
  const Node panel = kit::dimmedPanel(canvas, std::move(name), 0.85f);
  kit::popIn(kit::box(panel, "Rows"));
  kit::popIn(kit::ribbon(panel, "You earned", kit::Tone::Gold, {0, edge}, 400));
  kit::button(panel, {.name = "close",
                      .rect = kit::at(0, -edge, 220, 80),
                      .text = "Great!",
                      .onClick = kit::hide(panel)});
  return panel;
}

}  // namespace

void addRewardPopups(Node canvas, game::UIController& shell) {
  constexpr int kinds = kRewardIcons.size();
  using namespace game::StaticKeyEnum;
  // A skin is a colour rather than a picture, so it keeps the gift.
  addItemIcons<WeaponsId>(shell);
  addItemIcons<HeadSkinId>(shell);
  addItemIcons<CostumeSkinId>(shell);

  shell.popupEarn = addRewardPanel(canvas, "popupEarn", kinds);
  for (int kind = 0; kind < kinds; ++kind) {
    addReward(shell.popupEarn->child(0), kRewardIcons[kind], rowRect(kind, kinds));
  }

  shell.popupEarnPack = addRewardPanel(canvas, "popupEarnPack", kPackRows);
  for (int i = 0; i < kPackRows; ++i) {
    const Node row = kit::box(shell.popupEarnPack->child(0), "Row", rowRect(i, kPackRows));
    for (const char* icon : kRewardIcons) addReward(row, icon, RectDef::filling());
  }
}

}  // namespace scenes
