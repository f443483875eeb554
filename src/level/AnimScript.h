#pragma once

#include "data/Prelude.h"
#include "data/StaticKeyEnum.h"
#include "engine/animation/AnimationClip.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

/// A state to play, and the one to follow it, if any. Cross-fades are fractions of a state's
/// length.
struct AnimDef {
  std::string nameAnimation;
  bool loop = false;
  float delay = 0;  ///< Seconds.
  float crossFadeTime = 0;
  std::string nextAnimation;
  bool loopNextAnimation = false;
  float crossFadeTimeNextAnim = 0;
};

inline constexpr const char* kChestOpens = "Treasure_Open";

/// The name of a state that has no prefix, such as "Dash".
std::string stateName(NamedEnum auto key) { return std::string(enumName(key)); }
/// The name of a state of one weapon or one kind of enemy, such as "Katana_Idle".
std::string stateName(NamedEnum auto owner, NamedEnum auto key) {
  return stateName(owner) + "_" + stateName(key);
}

/// Plays an actor's states, and tells sequences how long they last and when their blows land.
class AnimScript : public Component {
 public:
  struct ClipRecord {
    std::string_view name;
    float length = -1;  ///< Seconds.
    std::span<const ClipEvent> events;
    AnimationClip* clip = nullptr;
  };

  /// If it is not set, the first one on or under the object. An actor may have none.
  Ref<Animator> anim;
  std::vector<ClipRecord> animationClipDurationList;  ///< Filled at the start.
  std::string animCurrentStatus;

  /// Takes effect on the next frame, and replaces whatever was asked for before. An inactive actor
  /// plays nothing.
  void setAnim(AnimDef def);

  void loadAnimClipDuration();
  /// A record with no clip and a length of -1 when there is none of that name.
  ClipRecord getClipByName(std::string_view animationKey) const;
  float getDurationClipByName(std::string_view animationKey) const;
  /// -1 when the clip has no events.
  float getDurationFirstEventClipByName(std::string_view animationKey) const;
  std::vector<ClipEvent> getEventClipByName(std::string_view animationKey,
                                            StaticKeyEnum::eventAnimationKey event) const;
  std::vector<float> getDurationEventClipByName(std::string_view animationKey,
                                                StaticKeyEnum::eventAnimationKey event) const;

  /// The variants of a state: every clip whose name begins with it.
  std::vector<std::string> getListSameAnim(std::string_view defaultAnim) const;
  /// Each gives the name itself when it has no variants.
  std::string randomVariant(std::string_view defaultAnim) const;
  std::string lastVariant(std::string_view defaultAnim) const;

 protected:
  void whenCreated() override;
  void whenStarted() override;
  void whenDisabled() override;

 private:
  Sequence delaySetAnim(AnimDef def);
  void enter(const std::string& state, bool loop, float crossFadeTime);

  SequenceHandle delaySetAnimCoroutine_;
};

}  // namespace game
