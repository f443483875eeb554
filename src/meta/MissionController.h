#pragma once

#include "data/MissionData.h"
#include "data/Prelude.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace game {

struct MissionStatus;

/// The daily missions, which start afresh with each date, and the main ones, which climb through
/// tiers for good. Counters and claims live in the save alone.
class MissionController final : public Component {
 public:
  using DailyKey = MissionKey::DailyMissionKey;
  using MainKey = MissionKey::MainMissionKey;

  static inline Ref<MissionController> instance;

  ObjectRef missionPanel;
  ObjectRef dailyMissionTransform;  ///< Holds a MissionRow for each key.
  ObjectRef mainMissionTransform;
  ObjectRef missionButtonPanel;  ///< The two tabs, daily first. The third child of each is its dot.
  ObjectRef missionButtonMenu;   ///< Its first child is its dot.
  Ref<Text> refreshDailyMissionText;  ///< Optional.
  ObjectRef coinPos;
  ObjectRef gemPos;

  DailyMissionDataScriptable dailyMissionDataScriptable;
  AchievementDataScriptable achievementDataScriptable;
  std::vector<DailyMissionData> dailyMissionDatas;
  std::vector<MainMissionData> mainMissionDatas;

  // Counters and claims (MissionProgress.cpp)

  /// Adds one to the daily mission and to its main twin, if the scene has missions.
  static void count(DailyKey key);

  /// Each sets the value if `isOverride`, or else adds to it, and rebuilds the lists.
  void setProcessMissionDaily(DailyKey key, int value, bool isOverride);
  void setProcessMissionMain(MainKey key, int value, bool isOverride);
  /// A daily claim is -1 until it is made; a main claim is the last tier claimed, or -1.
  void setProcessClaimMissionDaily(DailyKey key, int value, bool isOverride);
  void setProcessClaimMissionMain(MainKey key, int value, bool isOverride);
  static int getProcessMission(std::string_view keyMission, bool isDailyMission);
  static int getProcessMissionClaim(std::string_view keyMission, bool isDailyMission);

  void loadMissionData();
  /// Fills in what the save lacks, and begins a new day if the date has changed.
  void defaultKeyMission();
  static std::string getDateDaily();
  void setTimeRefreshDailyMission();

  // The lists (MissionLists.cpp)

  void loadMissionPanel();
  /// Each returns whether a reward is waiting.
  bool setDailyMissionPanel(Object& list, const nlohmann::ordered_json& dataSave) const;
  bool setMainMissionPanel(Object& list, const nlohmann::ordered_json& dataSave) const;

  /// Each pays the row's reward if it is due.
  void claimMissionDaily(ObjectRef row);
  void claimMissionMain(ObjectRef row);
  /// Each stores the claim at once, and rebuilds the lists after `timeDelay` behind the blocker.
  Sequence reloadMissionDaily(DailyKey key, float timeDelay);
  Sequence reloadMissionMain(MainKey key, float timeDelay);

 private:
  using Json = nlohmann::ordered_json;
  using SaveNode = StaticKeyEnum::MissionKey;

  void whenCreated() override;
  void whenStarted() override;

  static int read(const Json& save, SaveNode node, std::string_view key);
  static void store(SaveNode node, std::string_view key, int value, bool isOverride);

  MissionStatus status(DailyKey key, const Json& save) const;
  MissionStatus status(MainKey key, const Json& save) const;
  template <class Key>
  bool fillList(Object& list, const Json& save) const;
  void pay(const Object& row, const GiftMissionData& gift, const char* source);
  Sequence reloadAfter(float timeDelay);
};

}  // namespace game
