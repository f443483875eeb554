// What may stand between a built level and its first move: a choice of two weapons, or a video.

#include "ads/AdsController.h"
#include "flow/GameplayController.h"
#include "level/JoystickNumberController.h"
#include "level/PlayerCharacterController.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonReader.h"
#include "engine/draw/Text.h"

namespace game {
namespace {

/// The campaign level on which a hand points at the offers.
constexpr int kHintLevel = 1;

// One offer is spread over two members: "Weapon_1" holds the weapon's name and "Weapon_1_Value"
// the number it adds to the hero.
WeaponsAds readOffer(const JsonReader& entry, const std::string& member) {
  const auto name = entry.require<std::string>(member);
  const auto weapon = enumFromName<StaticKeyEnum::WeaponsId>(StaticVar::trim(name));
  if (!weapon) entry.member(member).fail("unknown weapon \"" + name + "\"");
  return {*weapon, entry.require<int>(member + "_Value")};
}

std::vector<WeaponsAds> readOffers(const JsonReader& entries, int levelId) {
  std::vector<WeaponsAds> offers;
  for (const JsonReader& entry : entries.elements()) {
    // An entry without a level counts as -1 and so matches no real index. Entries for other levels
    // are skipped before their weapons are read, so a bad name there does no harm here.
    if (entry.get("Level", -1) != levelId || !entry.get<bool>("Status")) continue;
    // Each matching entry adds two offers. Two entries for one level would make four, and
    // takeRemoteOffers() drops any count other than two.
    offers.push_back(readOffer(entry, "Weapon_1"));
    offers.push_back(readOffer(entry, "Weapon_2"));
  }
  return offers;
}

}  // namespace

std::vector<WeaponsAds> GameplayController::GetWeaponsAdsConfigByLv(int levelId) {
  constexpr auto kKey = KeyRemoteConfig::data_weapons_ads_panel;
  const std::string text = AdsController::instance->getRemoteConfig(kKey, "");
  if (text.empty()) return {};
  try {
    return readOffers(JsonReader::fromText(text, std::string(enumName(kKey))), levelId);
  } catch (const AssetError& error) {
    // Unreadable offers cost the player the choice of weapons but not the level: the result is
    // empty, and the level start goes on without them.
    Log::warning("No weapons are offered: {}", error.what());
    return {};
  }
}

// Below the configured level the weapons are free: with a setting of 3, levels 0 to 2 need no
// video. The default of 0 makes every campaign level ask for one, and challenges ask whatever the
// setting is.
bool GameplayController::weaponNeedsVideo() const {
  return isPlayChallenge || levelCurrent >= AdsController::instance->getRemoteConfig(
                                                KeyRemoteConfig::level_max_free_reward_weapon, 0);
}

void GameplayController::showWeaponsAdsPanel() {
  const bool needsVideo = weaponNeedsVideo();
  for (std::size_t i = 0; i < weaponOfferParts.slots.size(); ++i) {
    const WeaponOfferParts::Slot& slot = weaponOfferParts.slots[i];
    // Each slot needs an offer at its own index, since at() throws past the end.
    // openPreLevelScreen() comes here only with exactly two offers.
    const WeaponsAds& offer = levelDataStart->weaponsIdAds.at(i);
    StaticVar::setActiveChildTransform(slot.icons,
                                       fmt::format("Weapon_{}", enumName(offer.weaponsId)));
    // The plus sign in the format forces a sign, so 5 is shown as "+5".
    slot.amountLabel->setText(fmt::format("{:+}", offer.value));
    slot.videoMark->setActive(needsVideo);
  }
  weaponOfferParts.hint->setActive(levelCurrent == kHintLevel && !isPlayChallenge);
  weaponOfferParts.videoNote->setActive(needsVideo);
  // While the menu is open the slots are filled but the panel stays shut.
  if (!menuPanel->isActive()) WeaponsAdsPanel->setActive(true);
}

void GameplayController::watchWeaponsAdsPanel(int weaponIndex) {
  if (!weaponNeedsVideo()) return takeWeapon(weaponIndex);
  AdsController::instance->ShowRewardedAdWithCheck(
      "reward_weapon", boundTo(levelScope(), [this, weaponIndex] { takeWeapon(weaponIndex); }));
}

void GameplayController::takeWeapon(int weaponIndex) {
  // Closing the panel doubles as the check that the offer still stands. A second tap, or a reward
  // that arrives after the panel has closed, finds nothing open and gives nothing.
  if (!closeOffers()) return;
  const WeaponsAds offer = levelDataStart->weaponsIdAds.at(weaponIndex);
  const auto hero = JoystickNumberController::instance->playerCharacterController;
  hero->weaponsId = offer.weaponsId;
  hero->setWeapons();
  strengthenHero(offer.value);
  startJoystick();
}

void GameplayController::noWeaponsAdsPanel() {
  // Declining goes on to the level without a weapon, again only if a panel was still open.
  if (closeOffers()) startJoystick();
}

void GameplayController::showAdsPlayPanel() {
  if (!menuPanel->isActive()) RewardAdsPlayPanel->setActive(true);
}

// The reward here is the level itself: input is handed over once the video has paid out, provided
// the panel is still open. skipAdsPlayPanel() moves on to the next level instead.
void GameplayController::watchAdsPlayPanel() {
  AdsController::instance->ShowRewardedAdWithCheck("reward_play_panel",
                                                   boundTo(levelScope(), [this] {
                                                     if (closeOffers()) startJoystick();
                                                   }));
}

void GameplayController::skipAdsPlayPanel() {
  if (closeOffers()) skipLevel();
}

bool GameplayController::closeOffers() {
  // Read before the panels are switched off, because afterwards the answer would be false in every
  // case. leaveLevel() ignores the result and just wants them shut.
  const bool wasOpen = WeaponsAdsPanel->isActive() || RewardAdsPlayPanel->isActive();
  WeaponsAdsPanel->setActive(false);
  RewardAdsPlayPanel->setActive(false);
  return wasOpen;
}

}  // namespace game
