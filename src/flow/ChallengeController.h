#pragma once

#include "data/Prelude.h"

namespace game {

/// The panel on which the player picks a challenge and starts it for a video.
class ChallengeController final : public Component {
 public:
  static inline Ref<ChallengeController> instance;

  ObjectRef challengePanel;
  ObjectRef previousButton;
  ObjectRef nextButton;
  /// The challenge that is shown, and then played. It is not saved.
  int levelCurrentChallengeId = 0;

  void loadChallenge();
  void setNextLevelChallengeUI();
  void setPreviousLevelChallengeUI();
  void playChallengeLevel();

 private:
  void whenCreated() override;
  void whenStarted() override;
};

}  // namespace game
