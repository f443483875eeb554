#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WrapMode { Once, Loop };
enum class Bone { Hips, Head, LeftFoot, RightFoot };

struct ClipEvent {
  std::string functionName;
  float time = 0;  // seconds from the clip's start
  std::string stringParameter;
};

/// Shared by every animator of one rig for the life of the engine, its wrap mode included.
struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  std::vector<ClipEvent> events;  // in order of time
};

/// Poses the bones under its object. Each clip is the state of the same name; one that plays once
/// holds its last pose. While the animator is disabled the bones are left alone, for a ragdoll.
class Animator final : public Component {
 public:
  /// What is playing on a track. Its mix can be set until the next frame is posed.
  struct TrackEntry {
    float mixDuration = 0;  // seconds
  };

  std::span<AnimationClip> clips() const;

  /// Starts the state from its beginning. An unknown state is logged and changes nothing.
  void play(std::string_view state) { crossFade(state, 0); }
  /// The same, blending in over this fraction of the state's length.
  void crossFade(std::string_view state, float normalizedDuration);
  /// Plays by track, with the loop chosen for this playing alone. There is one track, 0.
  TrackEntry& setAnimation(int track, std::string_view state, bool loop);
  std::string_view currentState() const;

  /// Setting a parameter enters the state that the rig ties to it, if any.
  void setBool(std::string_view parameter, bool value);
  bool getBool(std::string_view parameter) const;

  /// None if the rig has no such bone.
  ObjectRef bone(Bone bone) const;

  Event<const ClipEvent&> onEvent;
};

}  // namespace engine
