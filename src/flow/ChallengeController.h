#pragma once

#include "data/Prelude.h"
#include "data/StaticKeyEnum.h"

namespace engine {
class Text;
}

namespace game {

/// The panel on which the player picks a challenge and starts it for a video.
class ChallengeController final : public Component {
 public:
  static inline Ref<ChallengeController> instance;

  ObjectRef challengePanel;
  Ref<Text> caption;
  ObjectRef enemyFigures;  ///< A child for each enemy: "EnemyCharacter_" and its id.
  ObjectRef towerIcons;
  Ref<Text> gemLabel;
  Ref<Text> coinLabel;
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

  void showEnemy(StaticKeyEnum::EnemyCharacterId enemy);
};

}  // namespace game
