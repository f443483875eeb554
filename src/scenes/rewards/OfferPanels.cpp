/*
 * Builds two popups offered around a level: a choice between two weapons, and a special level
 * played in return for a video. Neither has a close button, so the player leaves through one of
 * the buttons here, and each of those calls the GameplayController. The weapon cards start with
 * hidden icons and blank amounts, and their parts are stored in the controller's weaponOfferParts,
 * to be filled in for each offer.
 */
#include "scenes/cast/Cast.h"
#include "scenes/flow/Screens.h"
#include "scenes/flow/Visibility.h"
#include "scenes/kit/Kit.h"
#include "scenes/rewards/Rewards.h"
#include "flow/GameplayController.h"
#include "engine/animation/Figure.h"

namespace scenes {
namespace {

using game::GameplayController;
using game::StaticKeyEnum::WeaponsId;

// Stacks an icon for every weapon in one spot, all hidden, so that an offer can pick one by
// showing it. The names, such as Weapon_ followed by the enum's name, allow it to be found.
Node addWeaponIcons(Node card) {
  // The whole group bobs, so whichever icon is shown moves without an animation of its own.
  const Node icons = kit::bob(kit::box(card, "Weapons", kit::at(0, 26, 0, 0)), {0, 8}, 0.9f);
  for (const WeaponsId weapon : enumValues<WeaponsId>()) {
    kit::icon(icons, itemIcon(weapon), {}, 124).hidden()->name =
        fmt::format("Weapon_{}", enumName(weapon));
  }
  return icons;
}

// The index chooses the colour and the side, and is also what the game receives on a tap.
game::WeaponOfferParts::Slot addWeaponCard(Node window, int index, GameplayController& game) {
  const bool isFirst = index == 0;
  // Cards 196 wide at -108 and 108 leave 20 between them.
  const Node card = kit::picture(window, isFirst ? "ui/button/blue" : "ui/button/gold",
                                 kit::at(isFirst ? -108 : 108, 36, 196, 236));
  // The whole card is the button; the green pill below is a picture with a label and takes no
  // handler.
  kit::pressable(card, "watchWeaponsAdsPanel",
                 boundTo(&game, [&game, index] { game.watchWeaponsAdsPanel(index); }));
  kit::rays(card, {0, 28}, 184, palette::white.withAlpha(0.8f));
  const Node icons = addWeaponIcons(card);
  const Node pill = kit::picture(card, "ui/button/green", kit::at(0, -68, 140, 60));
  return {.icons = icons,
          .amountLabel = kit::label(pill, "", {.rect = kit::at(0, 5, 116, 44), .size = 36}),
          .videoMark = kit::icon(card, "ui/mark/video", {-18, -10}, 56, Anchor::topRight)};
}

void addWeaponOffer(Node canvas, GameplayController& game) {
  const auto [root, window] = kit::popup(
      canvas,
      {.name = "WeaponsAdsPanel", .title = "Pick a weapon", .size = {500, 500}, .closable = false});
  game.WeaponsAdsPanel = root;
  game::WeaponOfferParts& parts = game.weaponOfferParts;
  // The order here must match the indices passed in, since a tap reports the index and the parts
  // are kept by position.
  parts.slots = {addWeaponCard(window, 0, game), addWeaponCard(window, 1, game)};

  // One definition for both notes, because they take turns in the same place.
  const kit::LabelDef note{.rect = kit::at(0, -108, 420, 32), .size = 23, .color = palette::dusk};
  const Node freeNote = kit::print(window, "Start stronger. Take one for free!", note).object();
  parts.videoNote = kit::print(window, "Watch a video to start stronger", note).object();
  // The free note shows whenever the video note does not, so switching parts.videoNote is enough
  // to change the wording.
  showUnless(freeNote, parts.videoNote);
  kit::button(window, {.name = "noWeaponsAdsPanel",
                       .rect = kit::at(0, -174, 240, 70),
                       .tone = kit::Tone::Grey,
                       .text = "No thanks",
                       .onClick = kit::call(game, &GameplayController::noWeaponsAdsPanel)});
  // A hand that bobs by the right edge of the second card. It is kept in the parts so that it can
  // be switched from outside.
  parts.hint = kit::bob(kit::icon(window, "ui/hand", {190, -24}), {-10, 14}, 0.45f);
}

// Nothing in this popup changes from one offer to the next, so the controller keeps just its root
// and no inner parts.
void addVideoLevelOffer(Node canvas, GameplayController& game) {
  const auto [root, window] = kit::popup(canvas, {.name = "RewardAdsPlayPanel",
                                                  .title = "Special level",
                                                  .size = {460, 540},
                                                  .tone = kit::Tone::Gold,
                                                  .closable = false});
  game.RewardAdsPlayPanel = root;
  kit::rays(window, {0, 104}, 280, palette::gold.withAlpha(0.7f));
  // The two stars mirror each other in place and tilt, 14 degrees one way and 14 the other.
  kit::pulse(kit::icon(window, "ui/icon/star", {-122, 122}, 68).rotated(14), 1.15f);
  kit::pulse(kit::icon(window, "ui/icon/star", {122, 122}, 68).rotated(-14), 1.15f);
  addFigure(window.child("Chest").at(0, 42).scaled(2 * pixelsPerUnit), {.rig = "objects/chest"});
  kit::print(window, "Watch a video to play this level", {.rect = kit::at(0, -6, 390, 36)});
  kit::pulse(
      kit::button(window, {.name = "watchAdsPlayPanel",
                           .rect = kit::at(0, -92, 300, 88),
                           .tone = kit::Tone::Purple,
                           .text = "Play",
                           .video = true,
                           .onClick = kit::call(game, &GameplayController::watchAdsPlayPanel)}),
      1.04f);
  kit::button(window, {.name = "skipAdsPlayPanel",
                       .rect = kit::at(0, -188, 240, 70),
                       .tone = kit::Tone::Grey,
                       .text = "Skip it",
                       .onClick = kit::call(game, &GameplayController::skipAdsPlayPanel)});
}

}  // namespace

// Needs the GameplayController to be in the scene already, since the buttons bind to it and both
// popups are stored in it.
void buildOffers(Node scene) {
  auto& game = scene.find<GameplayController>();
  addWeaponOffer(gameCanvas(scene), game);
  addVideoLevelOffer(gameCanvas(scene), game);
}

}  // namespace scenes
