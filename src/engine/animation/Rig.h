#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RigPose.h"
#include "engine/core/Color.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A skeleton, what is drawn on it and how it moves, as docs/animation.md describes them. Lengths
/// are in picture units and angles in degrees.
struct Rig {
  struct Bone {
    std::string name;
    int parent = noIndex;     // earlier in the list
    int turnsWith = noIndex;  // what its angle is measured against
    Vec2 at{0};
  };

  /// A limb of two bones that bends so that its end lands on a target.
  struct Reach {
    std::string name;
    int upper = noIndex;
    int lower = noIndex;
    int end = noIndex;
    int target = noIndex;
    float bend = 1;  // 1 puts the middle joint anticlockwise of the straight line, -1 clockwise
  };

  struct Sway {
    float degrees = 0;
    float period = 1;  // seconds
  };

  struct Picture {
    std::string name;
    std::string tint;
    Vec2 at{0};
    float angle = 0;
    Vec2 scale{1};
    Sway sway;
  };

  struct Item {
    std::string name;
    std::vector<Picture> pictures;
  };

  /// One layer of the drawing: pictures that always show, and items that take turns.
  struct Piece {
    std::string name;  // of a slot; empty for a plain picture
    int bone = noIndex;
    std::vector<Picture> pictures;
    std::vector<Item> items;
    bool isPosed = false;  // poses choose its item; otherwise the game does
  };

  /// One body of the ragdoll.
  struct Part {
    int bone = noIndex;
    int joinedTo = noIndex;  // an earlier part; none for the root
    float mass = 1;          // kg
    bool isBox = false;
    Vec2 size{0};
    Vec2 center{0};
    Vec2 swing{0};  // the least and the greatest angle
  };

  struct Motion {
    std::vector<RigKey> keys;
    float leadIn = 0;    // seconds
    int then = noIndex;  // the state that follows
  };

  std::string name;
  std::vector<Bone> bones;
  std::vector<Reach> reaches;
  std::vector<Piece> pieces;  // back to front; a pose has an item for each
  std::vector<Part> ragdoll;
  std::map<std::string, Color, std::less<>> tints;
  std::map<std::string, Vec2, std::less<>> points;
  RigPose rest;
  RigPose limp;

  // One of each for every state.
  std::vector<AnimationClip> clips;
  std::vector<Motion> motions;
  int start = noIndex;
};

/// The rig in assets/animation/<name>.json. It is read once and lasts as long as the engine.
/// Throws AssetError, naming the file and the member.
Rig& loadRig(std::string_view name);

/// Where the entry called `name` is in one of a rig's lists, or noIndex.
template <class Entries>
int indexByName(const Entries& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entries::value_type::name);
  return found == entries.end() ? noIndex : static_cast<int>(found - entries.begin());
}

}  // namespace engine
