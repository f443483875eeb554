#pragma once

#include "data/Prelude.h"

#include <string_view>

namespace game {

/// Shows the tip of the first step that is not done. Its first child is the panel of tips, with a
/// child for each step that has one.
class Tutorial final : public Component {
 public:
  static inline Ref<Tutorial> instance;

  ObjectRef tutorialPanel;

  /// The current step; past the last flag when all are done.
  static int checkTutorial(std::string_view ignored);
  /// Shows the current tip, and keeps doing so while the player is new. 1 once every step is done.
  int checkTutorial();
  /// Marks every step up to this one as done.
  void setTutorial(int step);

 private:
  void whenCreated() override;
  void whenStarted() override;
  void schedulePoll();
  void showTip(int step, bool isShown);
};

}  // namespace game
