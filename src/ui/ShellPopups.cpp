/*
 * Opens and closes popups by scaling them, shakes and moves objects, and fills the reward popups.
 * The motions are handed to tweens, and what must follow a motion, such as hiding an object or
 * pausing the game, is passed as its completion action. The reward popups rely on a fixed child
 * order: a row's children stand for the kinds of reward, and each reward has a slot with an icon
 * and an amount. They are filled first and activated last.
 */
#include "ui/UIController.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// A reward popup holds its rows, and each reward a slot with an icon and an amount.
constexpr int kPopupRows = 0;
constexpr int kRewardSlot = 0;
constexpr int kSlotIcon = 0;
constexpr int kSlotAmount = 1;

// Gold, gear and an item, in this order.
constexpr int kRewardKinds = 3;
constexpr int kItemReward = 2;

// The popup is set to its starting scale at once, and then grows to full size on every axis.
void open(ObjectRef popup, Vec2 from, float time, Action onOpen = nullptr) {
  popup->setLocalScale({from, 0});
  Tween::scaleTo(popup, Vec3(1),
                 {.time = time, .ease = Ease::OutBack, .onComplete = std::move(onOpen)});
}

// The handle is captured by value, since the action runs after the call that made it has returned.
Action hiding(ObjectRef object) {
  return [object] { object->setActive(false); };
}

void showAmount(const Object& reward, std::string amount) {
  reward.child(kRewardSlot)->child(kSlotAmount)->get<Text>()->setText(std::move(amount));
}

}  // namespace

void UIController::popupScale(ObjectRef popup, Vec2 from, float time) { open(popup, from, time); }

// Starts at full width and no height, so the popup unfolds along y.
void UIController::popupScaleHorizontal(ObjectRef popup) { popupScale(popup, {1, 0}); }

void UIController::popupScaleVertical(ObjectRef popup, float time) {
  // Starts at full height and no width, so the popup unfolds along x.
  popupScale(popup, {0, 1}, time);
}

void UIController::popupScalePause(ObjectRef popup) {
  // The pause hangs on the end of the tween, so time stops only when the popup has its full size.
  open(popup, {}, 0.5f, [] { pause(true); });
}

void UIController::popupScaleOff(ObjectRef popup, Vec2 to, float time) {
  // The easing is read from a member, which is why closing needs an instance while opening does
  // not.
  Tween::scaleTo(popup, {to, 1},
                 {.time = time, .ease = tweenEaseTypeOff, .onComplete = hiding(popup)});
}

void UIController::popupScaleHorizontalOff(ObjectRef popup) { popupScaleOff(popup, {1, 0}); }

void UIController::popupScaleVerticalOff(ObjectRef popup) { popupScaleOff(popup, {0, 1}); }

void UIController::ShakePosition(ObjectRef target, Vec2 amount, float time, float delay) {
  Tween::shakePosition(target, {amount, 0},
                       {.time = time, .delay = delay, .ease = Ease::InOutBounce});
}

void UIController::ShakeRotation(ObjectRef target, Vec2 amount, float time) {
  ShakePosition(target, amount, time);
}

void UIController::shakeCamera(Vec2 amount, float time, float delay) {
  // Without a main camera nothing is shaken.
  if (const Ref<Camera> camera = Camera::main()) {
    ShakePosition(camera->object(), amount, time, delay);
  }
}

void UIController::fly(ObjectRef target) {
  Tween::moveTo(
      target, object().position() + Vec3(300, 0, 0),
      {.time = Random::range(0.5f, 1.f), .ease = Ease::OutBack, .onComplete = hiding(target)});
}

void UIController::tweenValueTo(ValueTweenDef def) {
  Tween::value(object(), def.from, def.to, std::move(def.funcUpdate),
               {.time = def.time, .delay = def.delay, .ease = def.easeType});
}

void UIController::setPopupEarn(int gold, int gear, std::string_view itemID, int itemCount) {
  const ObjectRef rows = popupEarn->child(kPopupRows);
  // The order here must match the order of the children, as one index serves both. With 50 gold,
  // no gear and 2 items, the first and third children show "+50" and "+2" and the second is
  // hidden.
  const std::array<int, kRewardKinds> amounts{gold, gear, itemCount};
  for (int kind = 0; kind < kRewardKinds; ++kind) {
    rows->child(kind)->setActive(amounts[kind] != 0);
    showAmount(*rows->child(kind), fmt::format("+{}", amounts[kind]));
  }
  if (itemCount != 0) showItemIcon(*rows->child(kItemReward), itemID);
  popupEarn->setActive(true);
}

void UIController::setPopupEarnPack(const std::vector<RewardPackEntry>& entries) {
  const std::vector<ObjectRef> rows = popupEarnPack->child(kPopupRows)->children();
  // The popup is used again, so rewards left from the last pack are hidden in every row first. A
  // row beyond the new entries is then left without a reward.
  for (const ObjectRef row : rows) {
    for (int kind = 0; kind < kRewardKinds; ++kind) row->child(kind)->setActive(false);
  }
  // The shorter list sets the limit: with five entries and three rows, the last two entries are
  // not shown.
  for (std::size_t i = 0; i < std::min(entries.size(), rows.size()); ++i) {
    const RewardPackEntry& entry = entries[i];
    rows[i]->setActive(true);
    // An unknown type would index a child that is not a reward, so its row stays empty.
    if (entry.type < 0 || entry.type >= kRewardKinds) continue;

    const ObjectRef reward = rows[i]->child(entry.type);
    reward->setActive(true);
    showAmount(*reward, std::to_string(entry.count));
    if (entry.type == kItemReward) showItemIcon(*reward, entry.itemId);
  }
  popupEarnPack->setActive(true);
}

/// The id only picks from the known icons, so no text can name some other file.
void UIController::showItemIcon(const Object& reward, std::string_view itemId) const {
  // The map compares without building a string, so the view can be looked up directly.
  const auto known = itemIcons.find(itemId);
  const ObjectRef icon = reward.child(kRewardSlot)->child(kSlotIcon);
  icon->get<Image>()->setOverridePicture(known == itemIcons.end() ? "" : known->second);
}

}  // namespace game
