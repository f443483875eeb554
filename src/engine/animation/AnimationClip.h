#pragma once

#include <string>
#include <vector>

namespace engine {

enum class WrapMode { Once, Loop };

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

}  // namespace engine
