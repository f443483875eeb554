/*
 * Keeps mission counters and claims in the save, and starts the daily ones afresh when the date
 * changes. Starting up copies the mission tables, then fills in the save, then builds the lists,
 * with a short delay between the steps. Later changes go through store(), which reads the save,
 * alters one entry and writes the whole back; the public setters then rebuild the lists so that
 * they match. No counter is cached here, so the getters read the save on each call.
 */
#include "data/RealTime.h"
#include "data/SaveGame.h"
#include "meta/MissionController.h"
#include "ui/UIController.h"
#include "engine/draw/Text.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = SaveGame::Json;

// Must differ from 0, which stands for a claimed daily mission and for the first tier of a main
// one.
constexpr int kUnclaimed = -1;

/// The node of that name, made into an empty object if it is anything else.
Json& tableIn(Json& save, StaticKeyEnum::MissionKey node) {
  // Indexing adds a null member if the name is absent, and the check below turns that into an
  // object. The reference holds only until another member is added to `save`, since ordered_json
  // may then move its members.
  Json& table = save[SaveKey(node).name];
  if (!table.is_object()) table = Json::object();
  return table;
}

// Text that IsInt() rejects counts as 0 and does not reach stoi, which would throw on it.
int intOrZero(const std::string& text) { return StaticVar::IsInt(text) ? std::stoi(text) : 0; }

}  // namespace

void MissionController::whenCreated() {
  // The first controller stays; a later one destroys its own object and leaves `instance` alone.
  if (instance) return object().destroy();
  instance = this;
}

void MissionController::whenStarted() {
  // Until this has run the tables are empty, and loadMissionPanel() does nothing.
  loadMissionData();
  after(0.1f, [this] { defaultKeyMission(); });
}

void MissionController::loadMissionData() {
  dailyMissionDatas = dailyMissionDataScriptable.dailyMissionDatas;
  mainMissionDatas = achievementDataScriptable.mainMissionDatas;
}

void MissionController::defaultKeyMission() {
  Json save = SaveGame::instance->getDataSave();
  Json& date = save[SaveKey(SaveNode::DailyDateMission).name];
  // Stores today's date and compares the one it replaces. A save without a date yields null, which
  // differs from any string and so counts as a new day.
  const bool isNewDay = std::exchange(date, getDateDaily()) != getDateDaily();
  for (const SaveNode node :
       {SaveNode::ProcessDailyMission, SaveNode::ProcessMainMission,
        SaveNode::ProcessDailyMissionClaim, SaveNode::ProcessMainMissionClaim}) {
    tableIn(save, node);
  }

  if (isNewDay) {
    // Overwrites yesterday's entries, unlike the main missions below, where emplace() leaves an
    // existing value alone.
    for (const std::string& key : StaticKeyEnum::EnumToList<DailyKey>()) {
      tableIn(save, SaveNode::ProcessDailyMission)[key] = 0;
      tableIn(save, SaveNode::ProcessDailyMissionClaim)[key] = kUnclaimed;
    }
    // Has to wait until this function has written its save: count() writes a copy of its own,
    // which the setDataSave() below would overwrite.
    UIController::instance->delayInvoke([] { count(DailyKey::Login); }, 0.3f);
  }
  for (const std::string& key : StaticKeyEnum::EnumToList<MainKey>()) {
    tableIn(save, SaveNode::ProcessMainMission).emplace(key, 0);
    tableIn(save, SaveNode::ProcessMainMissionClaim).emplace(key, kUnclaimed);
  }
  SaveGame::instance->setDataSave(save.dump());

  setTimeRefreshDailyMission();
  after(0.1f, [this] { loadMissionPanel(); });
}

std::string MissionController::getDateDaily() {
  return RealTime::instance->getShortDate(RealTime::instance->checkDateOnline());
}

void MissionController::setTimeRefreshDailyMission() {
  if (!refreshDailyMissionText) return;
  const RealTime& clock = *RealTime::instance;
  const std::string now = RealTime::checkValidationDateString(
      clock.checkDateOnline() ? clock.dateStringOnline : clock.dateString);
  // Expects a date, a space, then hours and minutes parted by a colon.
  const std::vector<std::string> time = StaticVar::split(StaticVar::split(now, ' ')[1], ':');
  // At 21:30 this is 3 * 60 - 30 = 150, shown as 2 hours and 30 minutes. Midnight gives 1440, a
  // full 24 hours.
  const int minutesLeft = (24 - intOrZero(time[0])) * 60 - intOrZero(time[1]);
  refreshDailyMissionText->setText(fmt::format("Refreshes in: {}h:{}m",
                                               StaticVar::convertTimeLength(minutesLeft / 60),
                                               StaticVar::convertTimeLength(minutesLeft % 60)));
}

int MissionController::read(const Json& save, SaveNode node, std::string_view key) {
  // A missing node, a node that is not an object and a missing key all read as 0. For a claim that
  // means claimed, so the defaults must be in place first.
  const auto table = save.find(SaveKey(node).name);
  if (table == save.end()) return 0;
  const auto value = table->find(std::string(key));
  return value == table->end() ? 0 : SaveGame::asInt(*value);
}

void MissionController::store(SaveNode node, std::string_view key, int value, bool isOverride) {
  Json save = SaveGame::instance->getDataSave();
  // Added up as long long, so that one more on top of the largest int reaches saturate() without
  // overflowing.
  const long long before = isOverride ? 0 : read(save, node, key);
  tableIn(save, node)[std::string(key)] = saturate(before + value);
  SaveGame::instance->setDataSave(save.dump());
}

void MissionController::count(DailyKey key) {
  if (!instance) return;
  // Uses store() and not the daily setter, because the main setter below rebuilds both lists
  // anyway.
  store(SaveNode::ProcessDailyMission, enumName(key), 1, false);
  // The two enumerations list the same deeds in the same order.
  instance->setProcessMissionMain(static_cast<MainKey>(key), 1, false);
}

void MissionController::setProcessMissionDaily(DailyKey key, int value, bool isOverride) {
  store(SaveNode::ProcessDailyMission, enumName(key), value, isOverride);
  loadMissionPanel();
}

void MissionController::setProcessMissionMain(MainKey key, int value, bool isOverride) {
  store(SaveNode::ProcessMainMission, enumName(key), value, isOverride);
  loadMissionPanel();
}

void MissionController::setProcessClaimMissionDaily(DailyKey key, int value, bool isOverride) {
  store(SaveNode::ProcessDailyMissionClaim, enumName(key), value, isOverride);
  loadMissionPanel();
}

void MissionController::setProcessClaimMissionMain(MainKey key, int value, bool isOverride) {
  store(SaveNode::ProcessMainMissionClaim, enumName(key), value, isOverride);
  loadMissionPanel();
}

int MissionController::getProcessMission(std::string_view keyMission, bool isDailyMission) {
  const auto node = isDailyMission ? SaveNode::ProcessDailyMission : SaveNode::ProcessMainMission;
  return read(SaveGame::instance->getDataSave(), node, keyMission);
}

int MissionController::getProcessMissionClaim(std::string_view keyMission, bool isDailyMission) {
  const auto node =
      isDailyMission ? SaveNode::ProcessDailyMissionClaim : SaveNode::ProcessMainMissionClaim;
  return read(SaveGame::instance->getDataSave(), node, keyMission);
}

}  // namespace game
