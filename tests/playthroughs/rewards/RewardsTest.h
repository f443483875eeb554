#pragma once

#include "support/GameTest.h"
#include "app/Observation.h"
#include "ads/AdsController.h"
#include "flow/GameplayController.h"
#include "meta/ShopController.h"
#include "engine/core/Screen.h"

#include <gmock/gmock.h>

namespace support {

class RewardsTest : public GameTest {
 protected:
  static game::GameplayController& game() { return *game::GameplayController::instance; }

  /// The hero, and one floor across from him for each of these objects.
  static Json levelOf(int heroNumber, const std::vector<Json>& objects) {
    const auto floorOf = [](const char* place, const Json& object) {
      const Json slot{{"posType", place}, {"posDataObject", object}};
      return Json{{"isShowStart", true}, {"floorPosDatas", Json::array({slot})}};
    };
    const Json hero{{"objectType", "PlayerCharacter"}, {"value", heroNumber}};
    Json floors = Json::array();
    for (const Json& object : objects) floors.push_back(floorOf("PosRight", object));
    return {{"towerDatas", Json::array({{{"floorDatas", Json::array({floorOf("PosLeft", hero)})}},
                                        {{"floorDatas", floors}}})}};
  }
  static Json enemy(int number) {
    return {{"objectType", "EnemyCharacter"}, {"enemyCharacterId", "Stick_Axe"}, {"value", number}};
  }

  int gems() const { return save()["Diamond"]; }
  int heroNumber() const { return level()["hero"]["number"]; }

  void waitForVideo() {
    waitUntil([] { return game::AdsController::instance->CheckRewardedAd(); }, "a video to load");
  }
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
    const auto buttons = app::observe::buttons();
    const engine::Vec2 spot = std::ranges::find_if(buttons, [&](auto& one) {
                                return one.name == button;
                              })->screenPosition;
    for (int i = 0; i < 15; ++i) {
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
    return save()[fmt::format("{}Choose", engine::enumName(item.kind))] == item.id;
  }
  /// The parameters of each event of that name.
  std::vector<Json> events(const std::string& name) const {
    std::vector<Json> found;
    for (const Json& line : journal("analytics")) {
      if (line.value("event", "") == name) found.push_back(line["params"]);
    }
    return found;
  }
};

}  // namespace support
