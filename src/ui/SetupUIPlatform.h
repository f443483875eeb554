#pragma once

#include "data/Prelude.h"

#include <vector>

namespace game {

/// Chooses between the normal layout and the lowered one, which keeps the top of a tall iOS screen
/// free when the remote configuration allows it.
class SetupUIPlatform final : public Component {
 public:
  static inline Ref<SetupUIPlatform> instance;

  std::vector<ObjectRef> uiListTopPos;          ///< The top interface, placed normally.
  std::vector<ObjectRef> uiListDownPos;         ///< The same, lowered.
  std::vector<ObjectRef> buttonIngameFHD;       ///< The normal layout's in-level buttons.
  std::vector<ObjectRef> bottomIngameFHD_Plus;  ///< The lowered layout's in-level bar.
  bool isPlusFHD = false;                       ///< The screen is a tall iOS one.

  void checkResolution();
  /// Shows the top interface in its place.
  void setupUIConfig();
  /// Places the map and, once the tutorial is done, shows the layout's in-level buttons.
  void setFHD_Plus();

 private:
  void whenCreated() override;
  void whenStarted() override;

  bool isLowered() const;
};

}  // namespace game
