/*
 * Draws one mission's status into a row of the list. The row decides nothing itself: the state
 * picks which of three marks is visible, and the gift type picks the coin or the gem view.
 */
#include "meta/MissionRow.h"

#include "engine/canvas/Rect.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

#include <algorithm>

namespace game {
namespace {

std::string withTarget(std::string_view describe, int target) {
  std::string text;
  // Replaces each star, so "Win * times" with a target of 5 reads "Win 5 times".
  for (const char c : describe) text += c == '*' ? std::to_string(target) : std::string(1, c);
  return text;
}

float share(int progress, int target) {
  // A target of 0 counts as reached, which also avoids dividing by it.
  if (target <= 0) return 1;
  return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.f, 1.f);
}

}  // namespace

void MissionRow::show(const MissionStatus& mission) {
  const int target = mission.gift.targetCount;
  // The claim methods turn this name back into a key, so it must be the mission's exact key.
  object().name = mission.key;
  icon->setPicture(mission.icon);
  icon->object().get<Rect>()->setSize(Pictures::size(mission.icon));
  description->setText(withTarget(mission.describe, target));
  // The bar stops at full, but the text does not: 7 of 5 fills the bar and reads "7/5".
  progressBar->fillAmount = share(mission.progress, target);
  progressText->setText(fmt::format("{}/{}", mission.progress, target));
  showReward(mission.gift);

  inProgressMark->setActive(mission.state == MissionStatus::State::InProgress);
  claimButton->setActive(mission.state == MissionStatus::State::Claimable);
  claimedMark->setActive(mission.state == MissionStatus::State::Claimed);
}

void MissionRow::showReward(const GiftMissionData& gift) {
  const bool isCoin = gift.typeGift == StaticKeyEnum::MissionGiftType::Coin;
  coins.root->setActive(isCoin);
  // Only the visible view gets the amount; the hidden one keeps its old text.
  gems.root->setActive(!isCoin);
  (isCoin ? coins : gems).amount->setText(fmt::format("+{}", gift.countGift));
}

}  // namespace game
