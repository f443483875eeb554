#pragma once

#include "data/Prelude.h"

#include <vector>

namespace engine {
class Text;
}

// The pieces of the level's panels that the game writes to, shows or flies coins to. The scene
// fills them in as it builds each panel, so no code depends on how a panel is nested.
namespace game {

struct IngamePanelParts {
  Ref<Text> goalLabel;
  std::vector<ObjectRef> buttonGroups;  ///< Hidden until the tutorial is done.
  std::vector<ObjectRef> skipButtons;   ///< One for each layout; hidden during challenges.
  ObjectRef coinTarget;
};

struct WinPanelParts {
  ObjectRef arrow;
  ObjectRef multiplierBar;  ///< Its children mark the right edge of each zone.
  ObjectRef bonusButton;
  ObjectRef bonusVideoMark;
  Ref<Text> bonusLabel;
  ObjectRef collectButton;
  Ref<Text> collectLabel;
  ObjectRef coinTarget;
};

struct LosePanelParts {
  struct VideoButton {
    ObjectRef button;
    ObjectRef gemIcon;
  };

  Ref<Text> title;
  VideoButton skip;
  VideoButton retry;
  ObjectRef noThanksButton;
  ObjectRef gemTarget;
};

/// Where a gift is shown: see GameplayController::setGiftItem().
struct GiftSlot {
  Ref<Text> amountLabel;
  ObjectRef icons;
};

}  // namespace game
