#pragma once

#include "data/MissionData.h"
#include "data/Prelude.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Where one mission stands, at the tier that is on show.
struct MissionStatus {
  /// In the order in which the lists show them.
  enum class State { Claimable, InProgress, Claimed };

  std::string_view key;
  std::string describe;  ///< Each "*" stands for the target.
  std::string icon;
  GiftMissionData gift;
  int progress = 0;
  State state = State::InProgress;
};

/// One line of a mission list. Its object takes the name of the mission it shows.
class MissionRow final : public Component {
 public:
  struct RewardView {
    ObjectRef root;
    Ref<Text> amount;
  };

  Ref<Image> icon;
  Ref<Text> description;
  Ref<Image> progressBar;
  Ref<Text> progressText;
  ObjectRef rewardGroup;
  RewardView coins;
  RewardView gems;
  ObjectRef inProgressMark;
  ObjectRef claimButton;
  ObjectRef claimedMark;

  void show(const MissionStatus& mission);

 private:
  void showReward(const GiftMissionData& gift);
};

}  // namespace game
