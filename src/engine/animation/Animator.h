#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RigPose.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Puppet;
struct Rig;

enum class Bone { Hips, Head, LeftFoot, RightFoot };

/// Poses the bones under its object; addFigure() makes both. Each clip is the state of the same
/// name. One that plays once holds its last pose, unless the rig names a state to follow it. While
/// the animator is disabled the bones are left alone, for a ragdoll.
///
/// A frame only moves its clock on. The bones are posed when they are drawn or asked for.
class Animator final : public Component {
 public:
  /// What is playing on a track. Its mix can be set until the next frame is posed.
  struct TrackEntry {
    float mixDuration = 0;  // seconds
  };

  Animator(Rig& rig, std::unique_ptr<Puppet> puppet);
  ~Animator() override;

  const Rig& rig() const { return rig_; }
  std::span<AnimationClip> clips() const;

  /// Starts the state from its beginning. An unknown state is logged and changes nothing.
  void play(std::string_view state) { crossFade(state, 0); }
  /// The same, blending in over this fraction of the state's length.
  void crossFade(std::string_view state, float normalizedDuration);
  /// Plays by track, with the loop chosen for this playing alone. There is one track, 0.
  TrackEntry& setAnimation(int track, std::string_view state, bool loop);
  std::string_view currentState() const;

  /// Setting a parameter enters the state of the same name, if there is one.
  void setBool(std::string_view parameter, bool value);
  bool getBool(std::string_view parameter) const { return parameters_.contains(parameter); }

  /// Brings the bones up to date. What is done to them afterwards stays until the next frame.
  void pose();

  /// Posed, or none if the rig has no such bone.
  ObjectRef bone(Bone bone);
  ObjectRef bone(std::string_view name);
  /// The parent of a slot's items, or none if it has no items.
  ObjectRef slot(std::string_view name) const;
  /// One of the rig's points, in the object's local space. Throws AssetError if there is none.
  Vec3 point(std::string_view name) const;

  Event<const ClipEvent&> onEvent;

 private:
  class Clock;

  void whenEnabled() override;
  void whenDisabled() override;

  int findState(std::string_view name) const;
  void enter(int state, float fadeSeconds);
  void advance(float seconds);
  bool raiseEvents();
  void sample();

  Rig& rig_;
  std::unique_ptr<Puppet> puppet_;
  std::set<std::string, std::less<>> parameters_;  // those that are true

  int state_ = noIndex;
  std::optional<bool> loopOverride_;
  unsigned playings_ = 0;  // counts the states entered
  float time_ = 0;         // seconds into the clip
  float timeInState_ = 0;  // seconds, through every loop
  std::size_t nextEvent_ = 0;
  TrackEntry entry_;

  RigPose pose_;
  RigPose fadeFrom_;
  bool isStale_ = true;
  bool isClocked_ = false;
};

}  // namespace engine
