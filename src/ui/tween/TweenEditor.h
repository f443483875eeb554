#pragma once

#include "data/Prelude.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace game {

/// The base of the components that animate one property of their object. One plays each time it is
/// enabled, and disabling it stops every tween on the object, whoever started it.
class TweenEditor : public Component {
 public:
  bool autoPlay = false;  ///< Also plays when it is created.
  float waitTime = 0;
  float tweenTime = 2;
  Loop loopType = Loop::None;
  Ease easeType = Ease::Linear;
  bool ignoreTimescale = false;
  Event<> onStart;
  Event<> onComplete;

  /// An earlier play that is still running goes on beside the new one.
  virtual void TweenPlay() {}

  // For the events to call

  static void PlayTween(TweenEditor& tween) { tween.TweenPlay(); }
  static void LoadLevel(std::string_view screenName);
  static void LoadLevelAdditive(std::string_view screenName);
  static void EnableSceneObject(Object& target) { target.setActive(true); }
  static void DisableSceneObject(Object& target) { target.setActive(false); }
  static void DestroySceneObject(Object& target) { target.destroy(); }
  static void EnableComponent(Component& target) { target.setEnabled(true); }
  static void DisableComponent(Component& target) { target.setEnabled(false); }
  static void DestroyObject(Object& target) { target.destroy(); }
  static void DestroyObject(Component& target) { target.destroy(); }

 protected:
  /// Shakes and paths wait this long before their own delay begins.
  static constexpr float kLeadInSeconds = 0.2f;

  void whenCreated() override;
  void whenEnabled() override { TweenPlay(); }
  void whenDisabled() override { Tween::stop(object()); }

  /// The delay is over.
  virtual void whenTweenStarts() { onStart(); }
  /// The timing fields and the two events, as a tween takes them.
  TweenDef timing();
};

}  // namespace game
