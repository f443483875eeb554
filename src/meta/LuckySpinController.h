#pragma once

#include "data/Prelude.h"
#include "flow/Gift.h"
#include "engine/tween/Curve.h"

#include <array>
#include <vector>

namespace game {

/// The prize wheel: one free spin a day, and any number for a video.
class LuckySpinController final : public Component {
 public:
  static constexpr int kSlots = 8;
  /// Slot k faces the pointer when the wheel has turned k times this, anticlockwise.
  static constexpr float kSlotDegrees = 360.f / kSlots;
  static inline Ref<LuckySpinController> instance;

  ObjectRef luckySpinPanel;
  ObjectRef wheel;
  ObjectRef slots;  ///< Each child holds an amount text and a gift icon set.
  ObjectRef freeSpinButton;
  ObjectRef flyStart;
  ObjectRef coinTarget;
  ObjectRef gemTarget;
  ObjectRef notRaycast;  ///< Up from the start of a spin until just after its prize.
  std::vector<ObjectRef> redDotHintLuckySpin;
  Curve spinCurve;  ///< The share of the whole turn that is done, from (0, 0) to (1, 1).

  std::array<int, kSlots> rateSpin{4, 50, 4, 30, 4, 20, 4, 10};
  std::array<int, kSlots> valueGift{2, 200, 2, 400, 2, 600, 2, 1200};
  std::vector<Gift> giftType;  ///< The prizes on the wheel now.

  void setupGift();
  /// Shows the prizes, and whether today's free spin is still there.
  void loadLuckyPanel();
  /// Does both of the above, shortly.
  void resetGift();

  void spinFree();
  void spinAds();
  Sequence spinLuckySpin();
  /// By value, because winning a skin rebuilds the list that the prize came from.
  void endSpin(Gift gift);

 private:
  void whenCreated() override;
  void whenStarted() override;

  static bool hasFreeSpin();
  void reloadAfter(float giftDelay, float panelDelay);
  Sequence turnWheel(float degrees);
  void turnTo(float degrees);
  void paySkin(const Gift& gift);

  bool isSpinning_ = false;
};

}  // namespace game
