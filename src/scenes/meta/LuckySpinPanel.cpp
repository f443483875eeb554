/*
 * Builds the lucky spin page and fills in the fields its controller works with. The wheel is a
 * stack of pictures on one stand, with the prize slots attached to the disc. The buttons call the
 * controller directly, while the menu's button goes through the shop controller. That controller
 * and the menu must exist before this runs; the spin controller is created here, ahead of the page
 * whose actions refer to it.
 */
#include "scenes/kit/GiftIcons.h"
#include "scenes/meta/MenuPage.h"
#include "scenes/meta/Meta.h"
#include "meta/LuckySpinController.h"
#include "meta/ShopController.h"

namespace scenes {
namespace {

using game::LuckySpinController;

constexpr float kWheelHeight = 100;

Node addSlots(Node wheel) {
  const Node slots = kit::box(wheel, "Slots");
  for (int i = 0; i < LuckySpinController::kSlots; ++i) {
    const Node slot = kit::box(slots, "Slot");
    // Turning the whole slot lets its contents be placed as if it were at the top: their height
    // becomes the distance from the hub. Later slots follow clockwise.
    slot.rotated(-LuckySpinController::kSlotDegrees * static_cast<float>(i));
    kit::label(slot, "", {.rect = kit::at(0, 160, 110, 40), .size = 32});
    // The first slot has the larger prize, 84 wide at a distance of 132; the others are 60 wide at
    // 112.
    kit::giftIcons(slot, {0, i == 0 ? 132 : 112}, i == 0 ? 84 : 60);
  }
  return slots;
}

void addWheel(Node body, LuckySpinController& spin) {
  kit::rays(body, {0, kWheelHeight}, 720, palette::lemon.withAlpha(0.5f));
  // A point without size, so that the centred pictures share one middle and pop in together. The
  // rays stay outside it and keep their own motion.
  const Node stand = kit::popIn(kit::box(body, "Stand", kit::at(0, kWheelHeight, 0, 0)));
  spin.wheel = kit::icon(stand, "ui/wheel/disc");
  // The slots are children of the disc and turn with it. The rim, hub and pointer belong to the
  // stand, so they stay still, and being added later they lie on top.
  spin.slots = addSlots(spin.wheel);
  kit::icon(stand, "ui/wheel/rim");
  spin.flyStart = kit::icon(stand, "ui/wheel/hub");
  kit::icon(stand, "ui/wheel/pointer", {0, 216});
}

void addSpinButtons(Node body, LuckySpinController& spin) {
  // The free button lies over the note that takes its place.
  kit::label(body, "A free spin every day",
             {.rect = kit::at(0, -196, 270, 40), .color = palette::lilac});
  spin.freeSpinButton =
      kit::pulse(kit::button(body, {.name = "spinFree",
                                    .rect = kit::at(0, -196, 300, 88),
                                    .text = "Free spin",
                                    .onClick = kit::call(spin, &LuckySpinController::spinFree)}));
  kit::button(body, {.name = "spinAds",
                     .rect = kit::at(0, -298, 300, 84),
                     .tone = kit::Tone::Purple,
                     .text = "Spin +1",
                     .icon = "ui/gem",
                     .video = true,
                     .onClick = kit::call(spin, &LuckySpinController::spinAds)});
}

}  // namespace

void buildLuckySpin(Node scene) {
  // The controller must outlast this function: the field assignments below and the button actions
  // work on this reference.
  auto& spin = scene.child("LuckySpinController").add<LuckySpinController>();
  auto& shop = scene.find<game::ShopController>();
  const MenuPage page =
      addMenuPage(scene, {.name = "luckySpinPanel",
                          .title = "Lucky spin",
                          // This puts out the menu's dot once the free spin is used.
                          .onClose = kit::call(spin, &LuckySpinController::loadLuckyPanel),
                          .button = {.name = "openSpin",
                                     .rect = kit::at(56, 0, 76, 76, Anchor::left),
                                     .tone = kit::Tone::Purple,
                                     .text = "Spin",
                                     .icon = "ui/icon/wheel",
                                     .onClick = kit::call(shop, &game::ShopController::openSpin)}});
  addWheel(page.body, spin);
  addSpinButtons(page.body, spin);

  spin.luckySpinPanel = page.root;
  spin.coinTarget = page.wallet.coinIcon;
  spin.gemTarget = page.wallet.gemIcon;
  // Added to the page after the body, the wallet and the back button, so that once shown it covers
  // them all and holds off taps.
  spin.notRaycast = kit::blocker(page.root, "notRaycast");
  // Child 0 of a menu button is its red dot.
  spin.redDotHintLuckySpin = {page.menuButton->child(0)};
  // A quick wind-up, then a long run-down that leaves the last slots in doubt.
  spin.spinCurve.keys = {{0, 0, 0, 0}, {0.08f, 0.135f, 2.82f, 2.82f}, {1, 1, 0, 0}};
}

}  // namespace scenes
