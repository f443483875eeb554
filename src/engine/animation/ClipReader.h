#pragma once

#include "engine/animation/Rig.h"
#include "engine/assets/JsonReader.h"

#include <map>
#include <string>

namespace engine {

/// Turns the poses and clips of clip files into whole poses of one rig. Only what that rig uses has
/// to fit it, so one file can serve rigs with different bones.
class ClipReader final {
 public:
  /// The rig has all its bones, reaches and pieces.
  explicit ClipReader(Rig& rig) : rig_(rig) {}

  void addFile(const JsonReader& file);

  /// Lays the values that `json` gives over `pose`.
  void readPose(const JsonReader& json, RigPose& pose) { lay(json, pose, {}); }
  /// Appends a state to the rig. A looping one is set to follow itself.
  void addState(const std::string& name, const JsonReader& json);

 private:
  struct Laying {
    bool adds = false;
    bool isKey = false;
    int depth = 0;
  };

  void readKeys(const JsonReader& json, const RigPose& stance);
  void lay(const JsonReader& json, RigPose& pose, Laying how);
  void layNamed(const JsonReader& names, RigPose& pose, Laying how);
  void layValue(const std::string& name, const JsonReader& value, RigPose& pose, bool adds);

  Rig& rig_;
  std::map<std::string, JsonReader, std::less<>> poses_;
  std::map<std::string, JsonReader, std::less<>> clips_;
};

}  // namespace engine
