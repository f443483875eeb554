/*
 * Turns saved counters and claims into the two mission lists, and pays a reward when a row is
 * claimed. Statuses are worked out afresh from the save and the mission tables, sorted, then
 * handed to the rows. A claim goes the other way: the row's name gives the key, the status is
 * checked again against the save, the claim is stored, the reward is sent flying, and the lists
 * are rebuilt a moment later.
 */
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "meta/MissionController.h"
#include "meta/MissionRow.h"
#include "ui/UIController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {
namespace {

using State = MissionStatus::State;

// Child positions in the scene, so they must change together with its layout.
constexpr int kDailyTab = 0;
constexpr int kMainTab = 1;
constexpr int kTabDot = 2;
constexpr int kMenuButtonDot = 0;

// Longer than the 0.2 at the top of `timeDelayFly` in pay(), because the rebuild may give the row
// to another mission.
constexpr float kClaimSeconds = 0.4f;
constexpr int kMostCoinSeeds = 15;
constexpr int kMostGemSeeds = 10;

/// A key that the table leaves out borrows the table's first mission.
template <class Record, class Key>
const Record& recordFor(const std::vector<Record>& table, Key Record::*field, Key key) {
  // The first match wins. An empty table makes at(0) throw; loadMissionPanel() avoids that by
  // returning early until the tables are filled.
  const auto record = std::ranges::find(table, key, field);
  return record == table.end() ? table.at(0) : *record;
}

// A claim outranks progress, and reaching the target exactly is enough: 5 of 5 is Claimable, 4 of
// 5 is InProgress.
State stateOf(bool isClaimed, int progress, const GiftMissionData& gift) {
  if (isClaimed) return State::Claimed;
  return progress < gift.targetCount ? State::InProgress : State::Claimable;
}

}  // namespace

MissionStatus MissionController::status(DailyKey key, const Json& save) const {
  const auto& record = recordFor(dailyMissionDatas, &DailyMissionData::dailyMissionKey, key);
  // The name comes from the record and not from `key`, so a borrowed record is shown and claimed
  // as its own mission.
  const std::string_view name = enumName(record.dailyMissionKey);
  const int progress = read(save, SaveNode::ProcessDailyMission, name);
  // 0 means claimed, and read() also gives 0 for an absent entry. The -1 that defaultKeyMission()
  // writes for a new day is what keeps a mission open.
  const bool isClaimed = read(save, SaveNode::ProcessDailyMissionClaim, name) == 0;
  return {.key = name,
          .describe = record.describe,
          .icon = record.iconMission,
          .gift = record.giftMissionData,
          .progress = progress,
          .state = stateOf(isClaimed, progress, record.giftMissionData)};
}

MissionStatus MissionController::status(MainKey key, const Json& save) const {
  const auto& record = recordFor(mainMissionDatas, &MainMissionData::mainMissionKey, key);
  const std::string_view name = enumName(record.mainMissionKey);
  const int progress = read(save, SaveNode::ProcessMainMission, name);
  const int lastTier = static_cast<int>(record.giftMissionData.size()) - 1;
  // Nothing below -1 gets through, so `claimed + 1` cannot be a negative index.
  const int claimed = std::max(read(save, SaveNode::ProcessMainMissionClaim, name), -1);
  const bool isDone = claimed >= lastTier;
  // With three tiers, a claim of -1 shows tier 0, 1 shows tier 2, and 2 is done and goes on
  // showing tier 2. Claiming does not reset the counter, so targets are running totals.
  const GiftMissionData& gift = record.giftMissionData.at(isDone ? lastTier : claimed + 1);
  return {.key = name,
          .describe = record.describe,
          .icon = record.iconMission,
          .gift = gift,
          .progress = progress,
          .state = stateOf(isDone, progress, gift)};
}

template <class Key>
bool MissionController::fillList(Object& list, const Json& save) const {
  std::vector<MissionStatus> missions;
  for (const Key key : enumValues<Key>()) missions.push_back(status(key, save));
  // Follows the order of State's values. Being stable, it keeps missions of equal state in the
  // order of enumValues().
  std::ranges::stable_sort(missions, {}, &MissionStatus::state);

  const auto rows = list.childAt({0, 0})->children();
  // Throws if the list has fewer rows than there are keys; surplus rows are left untouched.
  for (std::size_t i = 0; i < missions.size(); ++i)
    rows.at(i)->get<MissionRow>()->show(missions[i]);
  // Claimable sorts first, so the front alone tells whether a reward is waiting.
  return missions.front().state == State::Claimable;
}

bool MissionController::setDailyMissionPanel(Object& list, const Json& dataSave) const {
  return fillList<DailyKey>(list, dataSave);
}

bool MissionController::setMainMissionPanel(Object& list, const Json& dataSave) const {
  return fillList<MainKey>(list, dataSave);
}

void MissionController::loadMissionPanel() {
  if (dailyMissionDatas.empty()) return;  // Not started yet; starting builds the lists.
  const Json save = SaveGame::instance->getDataSave();
  const bool isDailyDue = setDailyMissionPanel(*dailyMissionTransform, save);
  const bool isMainDue = setMainMissionPanel(*mainMissionTransform, save);

  // A tab's dot points to a reward in a list that is out of sight. The menu button's dot ignores
  // which list is open.
  missionButtonPanel->childAt({kDailyTab, kTabDot})
      ->setActive(isDailyDue && !dailyMissionTransform->isActiveInHierarchy());
  missionButtonPanel->childAt({kMainTab, kTabDot})
      ->setActive(isMainDue && !mainMissionTransform->isActiveInHierarchy());
  missionButtonMenu->child(kMenuButtonDot)->setActive(isDailyDue || isMainDue);
}

// A claim is stored before it is paid, so that nothing can pay it twice.

void MissionController::claimMissionDaily(ObjectRef row) {
  const auto key = StaticKeyEnum::getEnumValue<DailyKey>(row->name);
  const MissionStatus mission = status(key, SaveGame::instance->getDataSave());
  // The save decides, not the look of the button, so a repeated call for a claimed mission stops
  // here.
  if (mission.state != State::Claimable) return;
  start(reloadMissionDaily(key, kClaimSeconds));
  pay(*row, mission.gift, "mission_daily");
}

void MissionController::claimMissionMain(ObjectRef row) {
  const auto key = StaticKeyEnum::getEnumValue<MainKey>(row->name);
  const MissionStatus mission = status(key, SaveGame::instance->getDataSave());
  if (mission.state != State::Claimable) return;
  // `mission` holds a copy of the gift from before the claim moves on, so pay() gives the tier
  // just claimed and not the next one.
  start(reloadMissionMain(key, kClaimSeconds));
  pay(*row, mission.gift, "mission_achievement");
}

Sequence MissionController::reloadMissionDaily(DailyKey key, float timeDelay) {
  // Stored directly, because setProcessClaimMissionDaily() would rebuild the lists at once.
  store(SaveNode::ProcessDailyMissionClaim, enumName(key), 0, true);
  co_await reloadAfter(timeDelay);
}

Sequence MissionController::reloadMissionMain(MainKey key, float timeDelay) {
  // One claim moves up one tier: -1 becomes 0, then 0 becomes 1.
  const int claimed = std::max(getProcessMissionClaim(enumName(key), false), -1);
  store(SaveNode::ProcessMainMissionClaim, enumName(key), claimed + 1, true);
  co_await reloadAfter(timeDelay);
}

void MissionController::pay(const Object& row, const GiftMissionData& gift, const char* source) {
  // A type other than Coin is paid as gems.
  const bool isCoin = gift.typeGift == StaticKeyEnum::MissionGiftType::Coin;
  // `amount` carries the whole reward while `countSeed` is capped: 500 coins give 15 seeds, 8 gems
  // give 8.
  const FlyDef fly{.amount = gift.countGift,
                   .countSeed = std::min(gift.countGift, isCoin ? kMostCoinSeeds : kMostGemSeeds),
                   .startTransform = row.get<MissionRow>()->rewardGroup,
                   .targetFly = isCoin ? coinPos : gemPos,
                   .timeRange = {0.7f, 1.25f},
                   .timeDelayFly = {0, 0.2f},
                   .source = source};
  if (isCoin) {
    GameplayController::instance->coinFlyEffect(fly);
  } else {
    GameplayController::instance->diamondFlyEffect(fly);
  }
}

/// The row stays where it is until its reward is in the air.
Sequence MissionController::reloadAfter(float timeDelay) {
  // The claim button is still on show during the wait, and on a main mission another press could
  // claim the next tier, so the blocker comes down only after the rebuild.
  UIController::instance->setNotRaycastItem(true);
  co_await seconds(timeDelay);
  loadMissionPanel();
  UIController::instance->setNotRaycastItem(false);
}

}  // namespace game
