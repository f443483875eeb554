/*
 * Shows the weapon offer that comes up before a level and checks what taking, refusing or ignoring
 * it does. Offers arrive as a JSON string in the remote configuration, next to a level number
 * below which they are free. Until the player has answered, the level takes no input, and that is
 * how most tests tell whether an offer or a video demand is still pending. The hero starts at 7,
 * so the weapon's value can be read off his number.
 */
#include "level/JoystickNumberController.h"
#include "level/PlayerCharacterController.h"
#include "playthroughs/rewards/RewardsTest.h"

namespace {

using namespace support::levels;

using game::StaticKeyEnum::WeaponsId;

constexpr int kLevel = 6;

class Offers : public support::RewardsTest {
 protected:
  // A valid offer for the tested level, with the given fields replaced. The spaces around Katana
  // are deliberate input: the weapon is still recognised.
  static Json entry(const Json& changes = Json::object()) {
    Json entry{{"Level", kLevel},     {"Status", true},    {"Weapon_1", " Katana "},
               {"Weapon_1_Value", 5}, {"Weapon_2", "Axe"}, {"Weapon_2_Value", 10}};
    entry.update(changes);
    return entry;
  }
  static std::string listOf(const std::vector<Json>& entries) { return Json(entries).dump(); }

  // The offer is free while the level index is below freeBelow; the default of 0 makes it cost a
  // video. The level itself comes from a file, so its contents do not depend on the index.
  void start(const std::string& offers, int freeBelow = 0, bool costsVideo = false) {
    Json level = facing(7, {enemy(1), enemy(2)});
    level["isShowPopupAds"] = costsVideo;
    Arguments arguments = remoteConfig(
        {{"data_weapons_ads_panel", offers}, {"level_max_free_reward_weapon", freeBelow}});
    arguments.insert(arguments.end(), {"--level", folder.write("level.json", level.dump())});
    launchToMenu({{"Level", kLevel}}, std::move(arguments));
    tap("tapPlay");
    wait(1);
  }
  static WeaponsId weapon() {
    return game::JoystickNumberController::instance->playerCharacterController->weaponsId;
  }
  bool takesInput() const { return level()["input"]; }
};

TEST_F(Offers, AFreeWeaponIsTakenOnce) {
  // The first entry is for another level and must be passed over: its 99 would show in the sum,
  // which should be 7 + 10 = 17.
  start(listOf({entry({{"Level", kLevel + 1}, {"Weapon_2_Value", 99}}), entry()}), kLevel + 1);
  EXPECT_TRUE(shows("+5") && shows("+10"));
  EXPECT_FALSE(takesInput());
  hammer("watchWeaponsAdsPanel#1");
  // A second, direct call after the hammering must not add another 10.
  game().watchWeaponsAdsPanel(1);
  wait(1);
  EXPECT_EQ(number(), 17);
  EXPECT_TRUE(shows("17"));
  EXPECT_EQ(weapon(), WeaponsId::Axe);
  EXPECT_TRUE(takesInput());
}

TEST_F(Offers, FromTheLimitOnAWeaponCostsAVideo) {
  // With the limit equal to the level, 6 is no longer below 6, so the weapon costs a video.
  start(listOf({entry()}), kLevel);
  tapAndWatch("watchWeaponsAdsPanel#0");
  EXPECT_EQ(number(), 12);
  EXPECT_EQ(weapon(), WeaponsId::Katana);
  EXPECT_TRUE(takesInput());
}

TEST_F(Offers, DecliningChangesNothing) {
  start(listOf({entry()}));
  const WeaponsId before = weapon();
  tap("noWeaponsAdsPanel");
  EXPECT_EQ(number(), 7);
  EXPECT_EQ(weapon(), before);
  EXPECT_TRUE(takesInput());
}

TEST_F(Offers, TheLevelStartsWithoutOffersThatMakeNoSense) {
  // In order: broken JSON, a number, an object outside a list, an entry that is text, an offer
  // switched off, an unknown weapon, a value that is not a number, and two offers for the same
  // level. In each case the level must simply start.
  for (const std::string& offers :
       {std::string("[{\"Level\":"), std::string("7"), entry().dump(), listOf({"text"}),
        listOf({entry({{"Status", false}})}), listOf({entry({{"Weapon_2", "Banjo"}})}),
        listOf({entry({{"Weapon_1_Value", "many"}})}), listOf({entry(), entry()})}) {
    start(offers);
    EXPECT_TRUE(takesInput()) << offers;
  }
}

TEST_F(Offers, AVideoLevelIsSkippedForFreeOrPlayedForAVideo) {
  start(listOf({entry()}), 0, true);
  EXPECT_FALSE(isOpen("WeaponsAdsPanel"));
  tap("skipAdsPlayPanel");
  // The second call must not skip another level, which would leave the save at kLevel + 2.
  game().skipAdsPlayPanel();
  wait(1);
  EXPECT_EQ(save()["Level"], kLevel + 1);
  EXPECT_EQ(level()["index"], kLevel + 1);
  // The next level is loaded from the same file and so asks for its video as well.
  EXPECT_FALSE(takesInput());
  tapAndWatch("watchAdsPlayPanel");
  EXPECT_TRUE(takesInput());
}

TEST_F(Offers, TheWinKeyWaitsForTheLevelToBeInPlay) {
  start(listOf({entry()}));
  play("key W");
  wait(3);
  EXPECT_TRUE(isOpen("WeaponsAdsPanel"));
  // The win key is ignored while the offer is up, and is not remembered for later either.
  EXPECT_EQ(level()["result"], nullptr);
  tap("noWeaponsAdsPanel");
  play("settle");
  play("key W");
  waitForPanel("winPanel");
}

TEST_F(Offers, AnOfferDoesNotOutliveItsLevel) {
  start(listOf({entry()}));
  play("key W");  // a level that has not begun cannot be won
  wait(8);
  EXPECT_FALSE(isOpen("winPanel"));
  tapAndWatch("watchWeaponsAdsPanel#0");
  EXPECT_EQ(number(), 12);

  start(listOf({entry()}));
  // Moving on to the next level must take the open offer away with it.
  play("key N");
  wait(1);
  EXPECT_FALSE(isOpen("WeaponsAdsPanel"));
}

}  // namespace
