/*
 * Feeds small JSON levels to readLevel under the file name odd.json and checks the fields read and
 * the wording of refusals. The helpers wrap a fragment in an otherwise valid level: the first
 * tower holds the hero, and the fragment goes into a second one, so a fault sits at a known path.
 * The last test loads a whole folder from disk.
 */
#include "support/EngineTest.h"
#include "data/LevelLoader.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonReader.h"

#include <fmt/format.h>

namespace game {
namespace {

using namespace StaticKeyEnum;
using engine::AssetError;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The bare slot counts as a hero at PosLeft, because those are the defaults. This tower therefore
// meets the rule of one hero per level, while kEmptyTower, whose floor has no slot, adds none.
const std::string kHeroTower = R"({"floorDatas": [{"floorPosDatas": [{}]}]})";
const std::string kEmptyTower = R"({"floorDatas": [{}]})";

std::string levelWithTowers(const std::string& others) {
  // Doubled braces are fmt's way to write a literal brace; the single pairs are filled in.
  return fmt::format(R"({{"towerDatas": [{}, {}]}})", kHeroTower, others);
}

std::string levelWithSlots(const std::string& slots) {
  return levelWithTowers(fmt::format(R"({{"floorDatas": [{{"floorPosDatas": [{}]}}]}})", slots));
}

LevelDataScriptable read(const std::string& text) {
  return readLevel(engine::JsonReader::fromText(text, "odd.json"));
}

TEST(LevelLoader, ReadsEveryAuthoredField) {
  // The first tower is there for the hero that each level needs. Its shown floor lies below a
  // hidden one, the order that the loader accepts. The boss value is the smallest 32-bit integer,
  // to show that the full range is read.
  const LevelDataScriptable level = read(R"({
    "levelId": 7, "typeLevelTargetWin": "KillGiantBoss", "towerType": "Castle",
    "isShowPopupAds": true, "weaponsIdAds": [{"weaponsId": "Axe", "value": 3}],
    "challengeData": {"enemyChallengeId": "Bunny", "gemReward": 5, "coinReward": 250},
    "towerDatas": [
      {"floorDatas": [{"isShowStart": true, "floorPosDatas": [{}]}, {}]},
      {"towerId": 1, "floorDatas": [{"floorId": 0, "floorPosDatas": [
        {"posType": "PosLastRight", "posDataObject": {
          "objectType": "GIANT_BOSS", "value": -2147483648, "prefixChar": "x", "sizeObject": 2,
          "weaponsId": "Mace", "enemyCharacterId": "A_Boss", "buffItemId": "KeyBox",
          "obstacleObjectId": "SawBlade"}}]}]}]})");

  EXPECT_EQ(
      std::tie(level.levelId, level.typeLevelTargetWin, level.towerType, level.isShowPopupAds),
      std::tuple(7, TypeLevelTargetWin::KillGiantBoss, TowerType::Castle, true));
  EXPECT_THAT(level.weaponsIdAds, testing::ElementsAre(testing::FieldsAre(WeaponsId::Axe, 3)));
  EXPECT_THAT(level.challengeData, testing::FieldsAre(EnemyCharacterId::Bunny, 5, 250));
  EXPECT_TRUE(level.towerDatas[0].floorDatas[0].isShowStart);
  EXPECT_FALSE(level.towerDatas[0].floorDatas[1].isShowStart);
  const FloorPosData& slot = level.towerDatas[1].floorDatas[0].floorPosDatas[0];
  EXPECT_EQ(slot.posType, FloorPosType::PosLastRight);
  // FieldsAre needs one matcher for each field, so a field added to the struct stops this from
  // compiling until it is considered here. The last two fields are not given in the text and may
  // hold anything.
  EXPECT_THAT(slot.posDataObject,
              testing::FieldsAre(ObjectType::GIANT_BOSS, INT32_MIN, "x", 2.f, WeaponsId::Mace,
                                 EnemyCharacterId::A_Boss, BuffItemId::KeyBox,
                                 ObstacleObjectId::SawBlade, testing::_, testing::_));
}

TEST(LevelLoader, RefusalsNameTheFileAndThePlace) {
  const std::string enemy = R"({"posDataObject": {"objectType": "EnemyCharacter"}})";
  // The place where levelWithSlots puts its first slot.
  const std::string slot = "towerDatas[1].floorDatas[0].floorPosDatas[0]";
  // The first cases break the JSON, its types or its names, the later ones the rules of a level.
  // Counts include the hero's tower: eight empty towers after it make nine, and a "{}" slot adds a
  // second hero. The two enemies clash because neither gives a posType, so both stand at the
  // default place.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"towerDatas\": [,", "parse error at line 2"},
      {"[]", "expected an object"},
      {R"({"towerDatas": {}})", "towerDatas: expected a list"},
      {R"({"towers": []})", "unknown member \"towers\""},
      {R"({"challengeData": {"gems": 1}})", "challengeData: unknown member \"gems\""},
      {R"({"isShowPopupAds": 1})", "isShowPopupAds: expected true or false"},
      {R"({"levelId": 1.5})", "levelId: expected an integer"},
      {R"({"levelId": 2147483648})", "levelId: is out of range"},
      {R"({"towerType": 1})", "towerType: expected text"},
      {levelWithSlots(R"({"posType": "posLeft"})"), slot + ".posType: unknown name \"posLeft\""},
      {levelWithSlots(R"({"posDataObject": null})"), slot + ".posDataObject: expected an object"},
      {levelWithSlots(R"({"posType": "PosRight"})"), slot + ": the hero must stand at PosLeft"},
      {levelWithSlots("{}"), "towerDatas: a level has one hero, not 2"},
      {levelWithSlots(enemy + "," + enemy), "towerDatas[1].floorDatas[0]: two objects stand at"},
      {fmt::format(R"({{"towerDatas": [{0}, {0}]}})", kEmptyTower),
       "towerDatas: a level has one hero, not 0"},
      {fmt::format(R"({{"towerDatas": [{}]}})", kHeroTower), "towerDatas: a level has 2 to 8"},
      {levelWithTowers(fmt::format("{0},{0},{0},{0},{0},{0},{0},{0}", kEmptyTower)),
       "towerDatas: a level has 2 to 8 towers, not 9"},
      {levelWithTowers("{}"), "towerDatas[1]: a tower has 1 to 5 floors, not 0"},
      {levelWithTowers(R"({"floorDatas": [{}, {}, {}, {}, {}, {}]})"),
       "towerDatas[1]: a tower has 1 to 5 floors, not 6"},
      {levelWithTowers(R"({"floorDatas": [{}, {"isShowStart": true}]})"),
       "towerDatas[1]: a hidden floor lies below a shown one"},
  };
  for (const auto& [text, message] : cases) {
    // Joining the file name and the message means that the path must follow "odd.json: " directly,
    // with nothing between them.
    EXPECT_THAT([text = text] { read(text); },
                ThrowsMessage<AssetError>(HasSubstr("odd.json: " + message)));
  }
}

TEST(LevelLoader, AFolderIsPlayedInNameOrder) {
  const support::TempDir folder;
  // A folder without levels is an error, not an empty campaign.
  EXPECT_THROW(loadLevelFolder(folder.path()), AssetError);
  // Written out of order, so the result shows sorting by name. The text file is passed over, and a
  // level takes its name from the file without the extension.
  for (const char* file : {"010.json", "002.json", "notes.txt", "001.json"}) {
    folder.write(file, levelWithTowers(kEmptyTower));
  }
  std::vector<std::string> names;
  for (const auto& level : loadLevelFolder(folder.path()).levelDataScriptables) {
    names.push_back(level.name);
  }
  EXPECT_THAT(names, testing::ElementsAre("001", "002", "010"));
}

}  // namespace
}  // namespace game
