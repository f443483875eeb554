/*
 * Turns JSON descriptions of poses and clips into the clips and motions of a rig. addFile()
 * collects them by name, and addState() then builds one state from a clip, so the files a state
 * draws on must be added before it. Each key starts as the state's stance, and lay() puts named
 * poses and single values on top, with poses able to name further poses. Mistakes in the data stop
 * the reading through fail() instead of being passed over.
 */
#include "engine/animation/ClipReader.h"

#include <fmt/format.h>

#include <array>
#include <sstream>

namespace engine {
namespace {

// Poses may name one another, so this limit turns a circle of names into an error instead of
// endless recursion.
constexpr int deepestPose = 16;

// Its names are found through a function that is only ever named, never called; clang says so of
// one in a file's own namespace, which is as meant.
// NOLINTNEXTLINE(clang-diagnostic-unneeded-internal-declaration)
NAMED_ENUM(Arrival, smooth, linear, in, out, back, hold);
// In the order of Arrival. The last, hold, has no ease.
constexpr std::array<std::optional<Ease>, enumCount<Arrival>> arrivalEases{
    Ease::InOutSine, Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::OutBack, std::nullopt};

// Skipped by lay() in keys alone. Inside a named pose these words are looked up in the rig like
// any other.
bool describesKey(std::string_view member) {
  return member == "at" || member == "ease" || member == "event";
}

// A plain number is just the angle. [10, 1, 2] adds an offset of (1, 2), a fourth number scales
// both axes, and a fifth gives the vertical axis its own scale.
BonePose readBone(const JsonReader& json) {
  if (!json.isArray()) return {.angle = json.as<float>()};
  const auto numbers = json.as<std::vector<float>>();
  if (numbers.size() < 3 || numbers.size() > 5) json.fail("expected 3 to 5 numbers");
  return {.angle = numbers[0],
          .offset = {numbers[1], numbers[2]},
          .scale = numbers.size() > 3 ? Vec2(numbers[3], numbers.back()) : Vec2(1)};
}

// Scales multiply, so an added pose with a scale of 1 leaves the size as it was.
BonePose operator+(const BonePose& a, const BonePose& b) {
  return {a.angle + b.angle, a.offset + b.offset, a.scale * b.scale};
}

int readItem(const JsonReader& json, const Rig::Piece& slot) {
  const auto name = json.as<std::string>();
  const int item = indexByName(slot.items, name);
  // An empty name is allowed and gives noIndex, which leaves the slot without an item.
  if (item == noIndex && !name.empty()) json.fail(fmt::format("no item \"{}\"", name));
  return item;
}

ClipEvent readEvent(const JsonReader& json, float time) {
  const auto texts = json.as<std::vector<std::string>>();
  if (texts.size() != 2) json.fail("expected a name and a text");
  return {.functionName = texts[0], .time = time, .stringParameter = texts[1]};
}

}  // namespace

void ClipReader::addFile(const JsonReader& file) {
  // A name that was read before is replaced, so the file added last wins.
  for (auto& [name, pose] : file.member("poses").members()) poses_.insert_or_assign(name, pose);
  for (auto& [name, clip] : file.member("clips").members()) clips_.insert_or_assign(name, clip);
  file.rejectUnknownMembers();
}

void ClipReader::addState(const std::string& name, const JsonReader& json) {
  // A state is either just the name of its clip, or an object that can also give a stance. Several
  // states can thus share one clip.
  const JsonReader clipName = json.isText() ? json : json.member("clip");
  const auto found = clips_.find(clipName.as<std::string>());
  if (found == clips_.end())
    clipName.fail(fmt::format("no clip \"{}\"", clipName.as<std::string>()));
  const JsonReader clip = found->second;

  RigPose stance = rig_.rest;
  if (!json.isText()) layNamed(json.member("stance"), stance, {});

  const bool loops = clip.get("loop", false);
  const int index = static_cast<int>(rig_.clips.size());
  // Clips and motions grow together, since the animator uses one index for both, and readKeys()
  // fills the last of each. A looping clip is followed by itself.
  rig_.clips.push_back({.name = name, .wrapMode = loops ? WrapMode::Loop : WrapMode::Once});
  rig_.motions.push_back({.leadIn = clip.get("leadIn", 0.f), .then = loops ? index : noIndex});
  readKeys(clip.member("keys"), stance);
  // Comes last, when the known members have been read, so that a misspelt one is reported.
  clip.rejectUnknownMembers();
}

void ClipReader::readKeys(const JsonReader& json, const RigPose& stance) {
  AnimationClip& clip = rig_.clips.back();
  std::vector<RigKey>& keys = rig_.motions.back().keys;
  for (const JsonReader& key : json.elements()) {
    const float time = key.require<float>("at");
    if (keys.empty() && time != 0) key.member("at").fail("the first key is at 0");
    // The length so far is the time of the last key. Rising times also keep the events in order,
    // as the animator's raiseEvents() needs.
    if (!keys.empty() && time <= clip.length) key.member("at").fail("is not after the last key");
    // Each key starts from the stance, not from the key before it, so a bone that a key leaves out
    // returns to the stance.
    keys.push_back({time, arrivalEases[enumIndex(key.get<Arrival>("ease"))], stance});
    lay(key, keys.back().pose, {.isKey = true});
    if (key.has("event")) clip.events.push_back(readEvent(key.member("event"), time));
    clip.length = time;
  }
  // With the first key at 0 and later ones after it, two keys ensure a length above 0, by which a
  // loop can be divided.
  if (keys.size() < 2) json.fail("expected at least two keys");
}

void ClipReader::lay(const JsonReader& json, RigPose& pose, Laying how) {
  // Named poses go first, so that the values written beside them have the last word.
  layNamed(json.member("pose"), pose, how);
  for (const auto& [name, value] : json.members()) {
    if (name == "pose" || (how.isKey && describesKey(name))) continue;
    layValue(name, value, pose, how.adds);
  }
}

void ClipReader::layNamed(const JsonReader& names, RigPose& pose, Laying how) {
  if (!names.exists()) return;
  if (how.depth == deepestPose) names.fail("the pose is made from itself");
  std::istringstream words(names.as<std::string>());
  for (std::string word; words >> word;) {
    // "crouch +wave" lays crouch and then adds wave to it. Whatever an added pose names is added
    // as well, through how.adds.
    const bool adds = word.starts_with('+');
    const auto found = poses_.find(word.substr(adds ? 1 : 0));
    if (found == poses_.end()) names.fail(fmt::format("no pose \"{}\"", word));
    lay(JsonReader(found->second), pose, {.adds = adds || how.adds, .depth = how.depth + 1});
  }
}

void ClipReader::layValue(const std::string& name, const JsonReader& value, RigPose& pose,
                          bool adds) {
  // A text is never a bone's value, so a slot may share a bone's name: a number turns the bone,
  // and a text fills the slot.
  if (const int bone = indexByName(rig_.bones, name); bone != noIndex && !value.isText()) {
    pose.bones[bone] = adds ? pose.bones[bone] + readBone(value) : readBone(value);
  } else if (const int reach = indexByName(rig_.reaches, name); reach != noIndex) {
    // Reaches and items are replaced even when the pose is being added.
    pose.reaches[reach] = value.as<float>();
  } else if (const int slot = indexByName(rig_.pieces, name); slot != noIndex) {
    pose.items[slot] = readItem(value, rig_.pieces[slot]);
    rig_.pieces[slot].isPosed = true;
  } else {
    value.fail(fmt::format("the rig {} has no such bone, reach or slot", rig_.name));
  }
}

}  // namespace engine
