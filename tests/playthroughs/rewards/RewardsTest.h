/*
 * Gives the reward tests a common base: small levels, access to the live controllers, and ways to
 * tap, watch videos and read balances. Results are read from the save and the analytics journal
 * rather than from the controllers, so a test sees what was really stored. The helpers need a
 * launched game, as they go through singleton instances.
 */
#pragma once

#include "support/LevelTest.h"
#include "app/Observation.h"
#include "ads/AdsController.h"
#include "flow/GameplayController.h"
#include "meta/ShopController.h"
#include "engine/core/Screen.h"

#include <gmock/gmock.h>

namespace support {

class RewardsTest : public LevelTest {
 protected:
  static game::GameplayController& game() { return *game::GameplayController::instance; }

  /// The hero, and across from him a floor for each of these.
  static Json facing(int heroNumber, const std::vector<levels::Slot>& slots) {
    std::vector<levels::Floor> tower;
    for (const levels::Slot& slot : slots) tower.push_back(levels::floorOf({slot}));
    return levels::levelOf("KillAllEnemies",
                           {{levels::floorOf({levels::hero(heroNumber)})}, tower});
  }

  int gems() const { return save()["Diamond"]; }

  void waitForVideo() {
    waitUntil([] { return game::AdsController::instance->CheckRewardedAd(); }, "a video to load");
  }
  // A video has to be loaded before the tap, and the short wait afterwards lets the reward arrive.
  void tapAndWatch(const std::string& button) {
    waitForVideo();
    tap(button);
    watchAd();
    wait(0.3);
  }
  /// Taps a button, and goes on hammering the spot where it was for half a second.
  void hammer(const std::string& button) {
    waitUntil([&] { return canTap(button); }, button);
    wait(0.5);
    // The spot is noted before the first press, because the button may be gone after it while the
    // presses go on.
    const auto buttons = app::observe::buttons();
    const engine::Vec2 spot = std::ranges::find_if(buttons, [&](auto& one) {
                                return one.name == button;
                              })->screenPosition;
    for (int i = 0; i < 15; ++i) {
      // Buttons are measured from the bottom of the screen and presses from the top, so y is
      // turned over: 200 on a screen 1000 high becomes 800.
      play(fmt::format("press {} {}", spot.x, engine::Screen::size().y - spot.y));
      play("release");
    }
  }

  static void ownEverything() {
    game::ShopController& shop = *game::ShopController::instance;
    for (const auto& id : shop.getWeaponNotUnlock()) shop.unlockWeapon(id);
    for (const auto& id : shop.getHeadNotUnlock()) shop.unlockHead(id);
    for (const auto& id : shop.getCostumeNotUnlock()) shop.unlockCostume(id);
  }
  bool wears(const game::Gift& item) const {
    // The key is built from the kind, so an item of kind Skin is looked up under SkinChoose.
    return save()[fmt::format("{}Choose", engine::enumName(item.kind))] == item.id;
  }
  /// The parameters of each event of that name.
  std::vector<Json> events(const std::string& name) const {
    std::vector<Json> found;
    for (const Json& line : journal("analytics")) {
      // The default keeps journal lines without an event name from throwing.
      if (line.value("event", "") == name) found.push_back(line["params"]);
    }
    return found;
  }
};

}  // namespace support
