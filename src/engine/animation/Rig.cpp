/*
 * Reads a rig from JSON once and keeps it for later callers. A rig file may extend another, so
 * loading first collects the chain of files; a RigReader then takes each table through the whole
 * chain, the most basic file first. Names become indices into the rig's lists as they are read, so
 * a table must come after those it refers to. Poses and states come last, through a ClipReader,
 * because poses are sized by the finished lists.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/ClipReader.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Services.h"
#include "engine/draw/Image.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

// Counts the rig's own file, so eight files may form a chain and a ninth fails. This is also what
// ends a circle of files.
constexpr std::size_t longestAncestry = 8;

struct RigLibrary {
  std::map<std::string, JsonReader> files;
  std::map<std::string, Rig, std::less<>> rigs;
};

std::string fileName(std::string_view name) { return fmt::format("animation/{}.json", name); }

JsonReader openFile(const std::string& file) {
  auto& files = service<RigLibrary>().files;
  if (!files.contains(file)) files.emplace(file, JsonReader::fromText(Assets::read(file), file));
  return files.at(file);
}

JsonReader openNamedFile(const JsonReader& name) {
  const std::string file = fileName(name.as<std::string>());
  if (!Assets::exists(file)) name.fail("no file " + file);
  return openFile(file);
}

/// The rig's file and those that it extends, the most basic first.
std::vector<JsonReader> openAncestry(std::string_view name) {
  std::vector<JsonReader> files{openFile(fileName(name))};
  while (files.front().has("extends")) {
    const JsonReader base = files.front().member("extends");
    if (files.size() == longestAncestry) base.fail("the rig extends itself");
    files.insert(files.begin(), openNamedFile(base));
  }
  return files;
}

Vec2 readPair(const JsonReader& json, std::optional<Vec2> fallback = {}) {
  if (!json.exists() && fallback) return *fallback;
  const auto numbers = json.as<std::vector<float>>();
  if (numbers.size() != 2) json.fail("expected two numbers");
  return {numbers[0], numbers[1]};
}

Vec2 readScale(const JsonReader& json) {
  // A lone number scales both ways: 2 gives (2, 2). A missing member gives (1, 1).
  return json.exists() && !json.isArray() ? Vec2(json.as<float>()) : readPair(json, Vec2(1));
}

Color readColor(const JsonReader& json) {
  const auto text = json.as<std::string>();
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  // The length is tested first, so the indexing stays in range. from_chars stops at the first
  // character that is no hex digit, so "#ff88zz" ends early and is refused.
  const bool isValid =
      text.size() == 7 && text[0] == '#' && std::from_chars(&text[1], end, rgb, 16).ptr == end;
  if (!isValid) json.fail("expected a colour such as \"#ff8800\"");
  return Color::hex(rgb);
}

/// The index of the `kind` of entry called `name`; `place` takes the blame if there is none.
template <class Entries>
int find(const Entries& entries, std::string_view kind, const std::string& name,
         const JsonReader& place) {
  const int index = indexByName(entries, name);
  if (index == noIndex) place.fail(fmt::format("no {} \"{}\"", kind, name));
  return index;
}

class RigReader final {
 public:
  explicit RigReader(std::string_view name) : files_(openAncestry(name)) { rig_.name = name; }

  // The order matters: pictures look up tints, reaches, bodies and pieces look up bones, and items
  // and wear look up slots. Unknown members are rejected last, when all the tables have been asked
  // for. The finished rig is moved out, so a reader serves for one call.
  Rig read() && {
    readEach("tints", &RigReader::readTint);
    readEach("points", &RigReader::readPoint);
    readEach("bones", &RigReader::readBone);
    readEach("reaches", &RigReader::readReach);
    readEach("ragdoll", &RigReader::readPart);
    for (const JsonReader& file : files_) {
      for (const JsonReader& piece : file.member("pieces").elements()) readPiece(piece);
    }
    readEach("items", &RigReader::readItems);
    readEach("wear", &RigReader::readWear);
    readMotion();
    for (const JsonReader& file : files_) file.rejectUnknownMembers();
    return std::move(rig_);
  }

 private:
  using Name = const std::string&;

  void readEach(std::string_view table, void (RigReader::*readEntry)(Name, const JsonReader&)) {
    for (const JsonReader& file : files_) {
      for (const auto& [name, json] : file.member(table).members()) (this->*readEntry)(name, json);
    }
  }

  int bone(const JsonReader& name) const {
    return find(rig_.bones, "bone", name.as<std::string>(), name);
  }
  int state(const JsonReader& name) const {
    return find(rig_.clips, "state", name.as<std::string>(), name);
  }
  // Passes noIndex through, so a climb can run past a root and readReach needs only one check
  // after two steps.
  int parentOf(int bone) const { return bone == noIndex ? noIndex : rig_.bones[bone].parent; }
  Rig::Piece& slot(Name name, const JsonReader& place) {
    return rig_.pieces[find(rig_.pieces, "slot", name, place)];
  }

  void readTint(Name name, const JsonReader& json) { rig_.tints[name] = readColor(json); }
  void readPoint(Name name, const JsonReader& json) { rig_.points[name] = readPair(json); }

  void readBone(Name name, const JsonReader& json) {
    if (indexByName(rig_.bones, name) != noIndex) json.fail("there is such a bone already");
    // Looks only among the bones read so far, so a parent comes before its children. Puppet and
    // Skeleton rely on that to work through the list in one pass.
    const int parent = json.has("parent") ? bone(json.member("parent")) : noIndex;
    const int turnsWith = json.has("turnsWith") ? bone(json.member("turnsWith")) : parent;
    rig_.bones.push_back({name, parent, turnsWith, readPair(json.member("at"), Vec2(0))});
    json.rejectUnknownMembers();
  }

  void readReach(Name name, const JsonReader& json) {
    const int end = bone(json.member("end"));
    const int lower = parentOf(end);
    const int upper = parentOf(lower);
    if (upper == noIndex) json.member("end").fail("needs two bones above it");
    // Only the sign counts: -0.3 becomes -1, and 0 becomes 1.
    const float bend = json.get("bend", 1.f) < 0 ? -1 : 1;
    rig_.reaches.push_back({name, upper, lower, end, bone(json.member("target")), bend});
    json.rejectUnknownMembers();
  }

  void readPart(Name name, const JsonReader& json) {
    Rig::Part part{.bone = find(rig_.bones, "bone", name, json),
                   .mass = json.require<float>("mass"),
                   .isBox = json.get("box", false),
                   .size = readPair(json.member("size")),
                   .center = readPair(json.member("center"), Vec2(0)),
                   .swing = readPair(json.member("swing"), Vec2(-45, 45))};
    json.rejectUnknownMembers();
    if (std::min({part.mass, part.size.x, part.size.y}) <= 0) json.fail("needs a mass and a size");
    part.joinedTo = partAbove(part.bone);
    // Only the first body may be without one above it, so the bodies form a single tree, listed
    // from its root outwards.
    if (part.joinedTo == noIndex && !rig_.ragdoll.empty()) json.fail("hangs from no earlier body");
    rig_.ragdoll.push_back(part);
  }

  // Climbs past bones without a body to the nearest one above that has one. If only a hip and a
  // hand below it have bodies, the hand joins the hip.
  int partAbove(int bone) const {
    while ((bone = parentOf(bone)) != noIndex) {
      const auto found = std::ranges::find(rig_.ragdoll, bone, &Rig::Part::bone);
      if (found != rig_.ragdoll.end()) return static_cast<int>(found - rig_.ragdoll.begin());
    }
    return noIndex;
  }

  void readPiece(const JsonReader& json) {
    Rig::Piece piece{.name = json.get<std::string>("slot"), .bone = bone(json.member("bone"))};
    if (piece.name.empty()) piece.pictures.push_back(readPicture(json));
    json.rejectUnknownMembers();
    rig_.pieces.push_back(std::move(piece));
  }

  Rig::Picture readPicture(const JsonReader& json) const {
    const JsonReader name = json.isText() ? json : json.member("picture");
    Rig::Picture picture{.name = name.as<std::string>()};
    if (!Pictures::exists(picture.name)) name.fail(fmt::format("no picture \"{}\"", picture.name));
    if (json.isText()) return picture;

    picture.tint = json.get<std::string>("tint");
    // Checked here because Puppet later fetches the tint with at(), which throws on a missing
    // name.
    if (!picture.tint.empty() && !rig_.tints.contains(picture.tint)) {
      json.member("tint").fail(fmt::format("no tint \"{}\"", picture.tint));
    }
    picture.at = readPair(json.member("at"), Vec2(0));
    picture.angle = json.get("angle", 0.f);
    picture.scale = readScale(json.member("scale"));
    const Vec2 sway = readPair(json.member("sway"), Vec2(0, 1));
    // Puppet divides the clock by the period, so it cannot be zero.
    if (sway.y <= 0) json.member("sway").fail("needs a period");
    picture.sway = {.degrees = sway.x, .period = sway.y};
    json.rejectUnknownMembers();
    return picture;
  }

  std::vector<Rig::Picture> readPictures(const JsonReader& json) const {
    if (!json.isArray()) return {readPicture(json)};
    std::vector<Rig::Picture> pictures;
    for (const JsonReader& element : json.elements()) pictures.push_back(readPicture(element));
    return pictures;
  }

  void readItems(Name slotName, const JsonReader& json) {
    std::vector<Rig::Item>& items = slot(slotName, json).items;
    for (const auto& [name, pictures] : json.members()) {
      // A known item keeps its index and gets new pictures; a new one goes to the end, so the
      // indices of earlier items hold.
      if (indexByName(items, name) == noIndex) items.push_back({.name = name});
      items[indexByName(items, name)].pictures = readPictures(pictures);
    }
  }

  void readWear(Name slotName, const JsonReader& json) {
    // Replaces the slot's whole list of pictures rather than adding to it.
    slot(slotName, json).pictures = readPictures(json);
  }

  void readMotion() {
    ClipReader clips(rig_);
    // Sized by the rig's lists, which must be complete by now. Values that no file gives stay at
    // no turn, no reach and no item.
    rig_.rest = {.bones = std::vector<BonePose>(rig_.bones.size()),
                 .reaches = std::vector(rig_.reaches.size(), 0.f),
                 .items = std::vector(rig_.pieces.size(), noIndex)};
    for (const JsonReader& file : files_) {
      for (const auto& name : file.member("clips").elements()) clips.addFile(openNamedFile(name));
      clips.readPose(file.member("rest"), rig_.rest);
    }
    // Copied once the rest pose has passed through all the files, so a limp pose need give only
    // its differences.
    rig_.limp = rig_.rest;
    for (const JsonReader& file : files_) clips.readPose(file.member("limp"), rig_.limp);
    readStates(clips);
  }

  void readStates(ClipReader& clips) {
    std::vector<JsonReader> states;
    for (const JsonReader& file : files_) {
      for (const auto& [name, json] : file.member("states").members()) {
        if (indexByName(rig_.clips, name) != noIndex) json.fail("there is such a state already");
        clips.addState(name, json);
        states.push_back(json);
      }
    }
    // A second pass, so that a state can be followed by one listed after it. The index fits both
    // lists because addState appends to the rig in the same order.
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (states[i].isText()) continue;
      if (states[i].has("then")) rig_.motions[i].then = state(states[i].member("then"));
      states[i].rejectUnknownMembers();
    }
    for (const JsonReader& file : files_) {
      // The last file to name a start wins, which is the one nearest to the rig asked for.
      if (file.has("start")) rig_.start = state(file.member("start"));
    }
  }

  std::vector<JsonReader> files_;
  Rig rig_;
};

}  // namespace

Rig& loadRig(std::string_view name) {
  auto& rigs = service<RigLibrary>().rigs;
  if (const auto found = rigs.find(name); found != rigs.end()) return found->second;
  // If reading throws, no rig is stored and the next call tries again. References handed out stay
  // valid, as a map does not move its entries when it grows.
  return rigs.emplace(name, RigReader(name).read()).first->second;
}

}  // namespace engine
