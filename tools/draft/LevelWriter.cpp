/*
 * Writes a level as JSON text, with the line layout built by hand. The outer levels, towers and
 * floors are formatted directly, while the object in each slot is built as JSON and printed on one
 * line. Commas are placed by hand as well, so each list must know which entry is its last.
 */
#include "draft/LevelWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace draft {
namespace {

using Json = nlohmann::ordered_json;
using namespace game::StaticKeyEnum;
using engine::enumName;

/// An id is written only where it means something and is not the zero member.
template <class Id>
void putId(Json& json, const char* member, Id id) {
  if (id != Id{}) json[member] = enumName(id);
}

// The ordered JSON type keeps members as they are added, so the order of these statements is the
// order in the file. The object type is written even when it is the zero member.
Json objectOf(const game::PosDataObject& object) {
  Json json{{"objectType", enumName(object.objectType)}};
  putId(json, "enemyCharacterId", object.enemyCharacterId);
  putId(json, "weaponsId", object.weaponsId);
  putId(json, "buffItemId", object.buffItemId);
  putId(json, "obstacleObjectId", object.obstacleObjectId);
  if (!object.prefixChar.empty()) json["prefixChar"] = object.prefixChar;
  // A player character shows its value even at 0. For other objects a 0 is left out.
  if (object.value != 0 || object.objectType == ObjectType::PlayerCharacter) {
    json["value"] = object.value;
  }
  if (object.sizeObject != 0) json["sizeObject"] = object.sizeObject;
  return json;
}

std::string compact(const Json& json) {
  // dump gives one line without blanks, so {"a":1,"b":2} has to become {"a": 1, "b": 2}.
  std::string text = json.dump();
  // The shipped files put a blank after each separator, outside the texts.
  std::string spaced;
  bool isInText = false;
  for (const char c : text) {
    spaced += c;
    if (c == '"' && (spaced.size() < 2 || spaced[spaced.size() - 2] != '\\')) isInText = !isInText;
    if (!isInText && (c == ',' || c == ':')) spaced += ' ';
  }
  return spaced;
}

// Doubled braces in the format strings print as single ones. The closing "]}" is added outside fmt
// and so is written once.
std::string floorOf(const game::FloorData& floor) {
  std::string text =
      fmt::format(R"(      {{"isShowStart": {}, "floorPosDatas": [)", floor.isShowStart);
  for (std::size_t i = 0; i < floor.floorPosDatas.size(); ++i) {
    const game::FloorPosData& slot = floor.floorPosDatas[i];
    // Each slot starts its own line, and the comma follows all but the last, as JSON allows none
    // at the end of a list.
    text += fmt::format("\n        {{\"posType\": \"{}\", \"posDataObject\": {}}}{}",
                        enumName(slot.posType), compact(objectOf(slot.posDataObject)),
                        i + 1 < floor.floorPosDatas.size() ? "," : "");
  }
  return text + "]}";
}

}  // namespace

std::string writeLevel(const game::LevelDataScriptable& level) {
  std::string text = "{\n";
  text += fmt::format("  \"typeLevelTargetWin\": \"{}\",\n", enumName(level.typeLevelTargetWin));
  text += fmt::format("  \"towerType\": \"{}\",\n", enumName(level.towerType));
  if (level.isShowPopupAds) text += "  \"isShowPopupAds\": true,\n";
  const game::ChallengeData& challenge = level.challengeData;
  // One member that differs from zero is enough to write the whole block, with all three members,
  // zeros included.
  if (challenge.enemyChallengeId != EnemyCharacterId{} || challenge.gemReward != 0 ||
      challenge.coinReward != 0) {
    text += fmt::format(
        "  \"challengeData\": {{\"enemyChallengeId\": \"{}\", \"gemReward\": {}, "
        "\"coinReward\": {}}},\n",
        enumName(challenge.enemyChallengeId), challenge.gemReward, challenge.coinReward);
  }
  text += "  \"towerDatas\": [\n";
  for (std::size_t t = 0; t < level.towerDatas.size(); ++t) {
    text += "    {\"floorDatas\": [\n";
    const auto& floors = level.towerDatas[t].floorDatas;
    // A tower without floors skips this loop and still closes its list properly.
    for (std::size_t f = 0; f < floors.size(); ++f) {
      text += floorOf(floors[f]) + (f + 1 < floors.size() ? ",\n" : "");
    }
    // Closes both the floor list and the tower, with a comma only if another tower follows.
    text += t + 1 < level.towerDatas.size() ? "]},\n" : "]}\n";
  }
  return text + "  ]\n}\n";
}

}  // namespace draft
