/*
 * Fills the wheel's slots with gifts, turns the wheel to a slot drawn from rateSpin and pays the
 * gift that lies there. Free spins and those for a video both lead to spinLuckySpin, where
 * isSpinning_ lets one run at a time. The gift is read only once the wheel has stopped, so the
 * list must stay as it is shown until then. A skin that is won sets off a reload of gifts and
 * panel.
 */
#include "meta/LuckySpinController.h"

#include "ads/AdsController.h"
#include "data/NumberListController.h"
#include "data/RealTime.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "meta/MissionController.h"
#include "meta/ShopController.h"
#include "ui/UIController.h"
#include "engine/draw/Text.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using StaticVar::keyDataSave;
using StaticVar::keySound;

constexpr int kSlotAmount = 0;
constexpr int kSlotIcons = 1;

// Whole turns don't change where the wheel stops; the slot and the offset alone decide that.
constexpr float kFullTurnsDegrees = -14 * 360;
// Counted in frames, so a spin lasts longer at a lower frame rate.
constexpr int kSpinFrames = 400;
constexpr int kMostSeeds = 15;

std::string today() { return RealTime::instance->getShortDate(false); }

/// The skins that only the wheel gives, as long as the player lacks them.
std::vector<std::string> skinsToWin() {
  const std::vector<std::string> locked = ShopController::getSkinNotUnlock();
  std::vector<std::string> skins;
  for (const auto skin : {StaticKeyEnum::SkinId::Limon, StaticKeyEnum::SkinId::Grape}) {
    if (std::ranges::count(locked, enumName(skin)) > 0) skins.emplace_back(enumName(skin));
  }
  return skins;
}

bool isTickDue(float degrees, float lastTickDegrees) {
  const float moved = std::fmod(degrees + 360, 360.f) - std::fmod(lastTickDegrees + 360, 360.f);
  const float intoSlot = std::fmod(degrees, LuckySpinController::kSlotDegrees);
  return std::abs(moved) > 20 && (intoSlot >= 40 || intoSlot <= 5);
}

}  // namespace

void LuckySpinController::whenCreated() {
  // The first instance stays, and a later one removes its own object.
  if (instance) return object().destroy();
  instance = this;
}

void LuckySpinController::whenStarted() { reloadAfter(0.3f, 0.4f); }

void LuckySpinController::resetGift() { reloadAfter(0.5f, 0.6f); }

// The panel shows what setupGift has put in the list, so its delay must be the longer one.
void LuckySpinController::reloadAfter(float giftDelay, float panelDelay) {
  after(giftDelay, [this] { setupGift(); });
  after(panelDelay, [this] { loadLuckyPanel(); });
}

void LuckySpinController::setupGift() {
  giftType.clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    // Even slots hold diamonds and odd ones coins, with the amount from the same place in
    // valueGift.
    const Gift::Kind kind = slot % 2 == 0 ? Gift::Kind::Diamond : Gift::Kind::Coin;
    giftType.push_back({.kind = kind, .amount = valueGift[slot]});
  }
  if (const std::vector<std::string> skins = skinsToWin(); !skins.empty()) {
    const int pick = StaticVar::getRandom(static_cast<int>(skins.size()));
    // The skin takes the place of the diamonds in slot 0. Once the player has both skins, the
    // diamonds stay.
    giftType.front() = {.kind = Gift::Kind::Skin, .id = skins[pick]};
  }
}

bool LuckySpinController::hasFreeSpin() {
  // Only equality with today's date counts, so any other stored text, earlier or later, gives a
  // free spin.
  return SaveGame::instance->getValueNode<std::string>(keyDataSave::LuckySpinDate) != today();
}

void LuckySpinController::loadLuckyPanel() {
  const bool isFree = hasFreeSpin();
  freeSpinButton->setActive(isFree);
  for (const ObjectRef dot : redDotHintLuckySpin) dot->setActive(isFree);
  turnTo(0);

  for (int i = 0; i < slots->childCount(); ++i) {
    const ObjectRef slot = slots->child(i);
    // Slots beyond the end of the gift list are hidden, which also keeps the lookup below in
    // range.
    slot->setActive(i < std::ssize(giftType));
    if (!slot->isActive()) continue;
    GameplayController::setGiftItem(giftType[i].kind, giftType[i].value(),
                                    slot->child(kSlotAmount)->get<Text>(), slot->child(kSlotIcons));
  }
}

void LuckySpinController::spinFree() {
  if (isSpinning_ || !hasFreeSpin()) return;
  // Stored before the wheel turns, so that leaving during the spin doesn't bring the free spin
  // back.
  SaveGame::instance->setValueNode(keyDataSave::LuckySpinDate, today(), true);
  freeSpinButton->setActive(false);
  start(spinLuckySpin());
}

void LuckySpinController::spinAds() {
  if (isSpinning_) return;
  if (!AdsController::instance->CheckRewardedAd()) return UIController::instance->setNotiAds();

  const auto spin = [this] {
    SaveGame::instance->setValueNode(keyDataSave::Diamond, 1, false);
    UIController::instance->setDiamond();
    start(spinLuckySpin());
  };
  // The wheel turns only from the callback, never directly from the button.
  AdsController::instance->ShowRewardedAdWithCheck("spin_ads", boundTo(this, spin), nullptr);
}

Sequence LuckySpinController::spinLuckySpin() {
  while (isSpinning_) co_await nextFrame();  // A video's reward that comes late takes its turn.
  // Set with no wait after the loop, so that of several waiting spins just one gets through.
  isSpinning_ = true;
  notRaycast->setActive(true);
  turnTo(0);
  co_await endOfFrame();

  const int slot = NumberListController::instance->getRandomNumber(rateSpin);
  // Keeps the stop from looking too exact. It must stay under half a slot, or the wheel would
  // point at a neighbour of the gift that is paid.
  const auto offCentre = static_cast<float>(Random::range(-15, 15));
  // Slot 3 with an offset of 10 stops at 3 * kSlotDegrees + 10 - 5040 degrees.
  co_await turnWheel(static_cast<float>(slot) * kSlotDegrees + kFullTurnsDegrees + offCentre);
  co_await seconds(0.3f);
  UIController::instance->onSound(keySound::SpinEnd);
  endSpin(giftType.at(slot));
  co_await seconds(0.1f);
  notRaycast->setActive(false);
  isSpinning_ = false;
}

Sequence LuckySpinController::turnWheel(float degrees) {
  float lastTick = 0;
  for (int frame = 0; frame <= kSpinFrames; ++frame) {
    // The curve has to end at 1, or the wheel stops away from the drawn slot.
    const float angle = degrees * spinCurve.evaluate(static_cast<float>(frame) / kSpinFrames);
    turnTo(angle);
    if (isTickDue(angle, lastTick)) {
      lastTick = angle;
      UIController::instance->onSound(keySound::SpinWheel);
    }
    co_await endOfFrame();
  }
}

void LuckySpinController::turnTo(float degrees) { wheel->setLocalEulerAngles({0, 0, degrees}); }

void LuckySpinController::endSpin(Gift gift) {
  MissionController::count(MissionKey::DailyMissionKey::Spin);
  if (gift.kind == Gift::Kind::Skin) return paySkin(gift);

  const bool isCoin = gift.kind == Gift::Kind::Coin;
  // Coins always fly as 15 seeds, while diamonds fly one by one up to that number: 5 diamonds make
  // 5 seeds, and 40 make 15.
  const FlyDef fly{.amount = gift.amount,
                   .countSeed = isCoin ? kMostSeeds : std::min(gift.amount, kMostSeeds),
                   .startTransform = flyStart,
                   .targetFly = isCoin ? coinTarget : gemTarget,
                   .timeRange = {1, isCoin ? 1.6f : 1.5f},
                   .timeDelayFly = {0.25f, 0.4f},
                   .source = "luckyspin"};
  if (isCoin) {
    GameplayController::instance->coinFlyEffect(fly);
  } else {
    GameplayController::instance->diamondFlyEffect(fly);
  }
}

void LuckySpinController::paySkin(const Gift& gift) {
  // Unlocked before the reload, so that setupGift no longer finds this skin among the locked ones
  // and can't offer it again.
  ShopController::instance->unlockSkin(gift.id);
  GameplayController::instance->showRewardGiftPopup(gift);
  resetGift();
  GameplayController::instance->resetCharacterUI();
  ShopController::reportUnlock(ShopFamily::skin, gift.id, "by_luckyspin");
}

}  // namespace game
