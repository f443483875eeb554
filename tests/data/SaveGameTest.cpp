/*
 * Tests SaveGame against the preference store beneath it. Progress nodes live together in one JSON
 * text under "DataSave", while coins, sound settings and tutorial flags have entries of their own.
 * Tests plant a document with setDataSave, have defaultKey complete or replace it, and compare the
 * stored text literally, so the order of its members counts too.
 */
#include "support/EngineTest.h"
#include "data/SaveGame.h"
#include "engine/prefs/Prefs.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using enum StaticVar::keyDataSave;

// Must match the stored text byte for byte, so a new node, or a new order of nodes, has to be
// repeated here.
const std::string kFreshDocument =
    R"({"Level":0,"SessionOpen":0,"Score":0,"TotalAds_TotalCount":0,"Inter_TotalCount":0,)"
    R"("Reward_TotalCount":0,"Diamond":0,"KeyBox":0,"LuckySpinDate":"","SkinUnlock":["Blue"],)"
    R"("SkinChoose":"Blue","WeaponUnlock":["Null"],"WeaponChoose":"Null","HeadUnlock":["Default"],)"
    R"("HeadChoose":"Default","CostumeUnlock":["Default"],"CostumeChoose":"Default",)"
    R"("DailyRewardDate":"","DailyRewardDayCount":0})";

class SaveGameTest : public support::EngineTest {
 protected:
  // Reads the raw text from the store, past SaveGame's own conversions.
  static std::string document() { return prefs().getString("DataSave"); }

  Ref<SaveGame> save = spawn<SaveGame>();
};

TEST_F(SaveGameTest, AFreshOrResetStoreHoldsExactlyTheDefaults) {
  // One "0" and 61 times ",0" make 62 flags.
  std::string flags = "0";
  for (int i = 1; i < 62; ++i) flags += ",0";
  const Prefs::Entries defaults{{"VersionDate", "2023/01/14 08:00"},
                                {"Coin", 0},
                                {"DataSave", kFreshDocument},
                                {"Sound", 0},
                                {"Music", 0},
                                {"Vibration", 0},
                                {"Tutorial", flags}};
  EXPECT_EQ(prefs().entries(), defaults);

  save->setKey(1, "SomeoneElsesEntry");
  save->setValueNode(Level, 9, true);
  save->changeCoin(5, "");
  save->reset();
  EXPECT_EQ(prefs().entries(), defaults);
  // reset clears the whole store, including entries that SaveGame did not define.
  EXPECT_EQ(save->getKey<std::string>("SomeoneElsesEntry"), std::nullopt);
}

TEST_F(SaveGameTest, AnOlderSaveKeepsItsNodesAndGainsTheRest) {
  save->setDataSave(R"({"Level":7,"Diamond":"3"})");
  save->setKey(1, "Music");
  save->defaultKey();
  // Present nodes keep their value, place and type, so Diamond stays the text "3"; missing ones
  // are appended after them.
  EXPECT_THAT(document(), testing::StartsWith(R"({"Level":7,"Diamond":"3","SessionOpen":0,"Sc)"));
  EXPECT_EQ(save->getKey<int>("Music"), 1);
}

TEST_F(SaveGameTest, EachDamagedDocumentIsKeptAndPlayGoesOnFromTheDefaults) {
  // Well-formed JSON, but nested 200000 lists deep; it must be set aside like a broken document
  // and not bring the game down.
  const std::string deep = R"({"a":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
  // The order matters: each damaged text is kept under the next free name, so earlier copies are
  // not overwritten.
  const std::pair<std::string, const char*> cases[] = {{R"({"Level":4)", "DataSaveDamaged"},
                                                       {"[1]", "DataSaveDamaged2"},
                                                       {deep, "DataSaveDamaged3"}};
  for (const auto& [text, keptAs] : cases) {
    save->setDataSave(text);
    save->defaultKey();
    EXPECT_EQ(document(), kFreshDocument);
    EXPECT_TRUE(prefs().getString(keptAs) == text) << keptAs;
  }
  // An entry of the wrong type counts as damaged as well, and its number is kept as text.
  save->setKey(12, "DataSave");
  save->defaultKey();
  EXPECT_EQ(prefs().getString("DataSaveDamaged4"), "12");
  EXPECT_EQ(logged("damaged"), 4);
}

TEST_F(SaveGameTest, NodesOfAnyTypeCanBeRead) {
  // Fractions are cut towards zero, text counts if it is wholly a number, and a value too large
  // stops at INT32_MAX. Lists, objects and null read as 0 and as empty text.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"-2.9", -2, "-2.9"},   {R"("41")", 41, "41"}, {R"("4x")", 0, "4x"},
      {R"("nan")", 0, "nan"}, {"true", 0, "true"},   {"null", 0, ""},
      {"[3]", 0, ""},         {"{}", 0, ""},         {"99999999999", INT32_MAX, "99999999999"}};
  for (const auto& [json, number, text] : cases) {
    const std::string stored = fmt::format(R"({{"Level":{}}})", json);
    save->setDataSave(stored);
    EXPECT_EQ(save->getValueNode<int>(Level), number) << json;
    EXPECT_EQ(save->getValueNode<std::string>(Level), text) << json;
    EXPECT_TRUE(save->getValueNode<SaveGame::Json>(Score).is_null());
    // Reading must not write: the missing Score comes back as null and is not added.
    EXPECT_EQ(document(), stored);
  }
}

TEST_F(SaveGameTest, WritesAddOrReplaceInPlace) {
  save->setDataSave("");
  // With false the value is added to the stored one, with true it replaces it. Diamond goes 3,
  // then 3 - 5 = -2, then 5, and adding INT32_MAX to that stops at the maximum. Text is joined,
  // but a list is replaced even with false.
  EXPECT_EQ(save->setValueNode(Diamond, 3, false), 3);
  save->setValueNode("text", "ab", false);
  EXPECT_EQ(save->setValueNode("text", "c\"", false), "abc\"");
  save->setValueNode("real", 0.25f, false);
  EXPECT_EQ(save->setValueNode("real", 0.5f, false), 0.75f);
  save->setValueNode("tree", SaveGame::Json::array({1}), false);
  save->setValueNode("tree", SaveGame::Json::array({2}), false);
  EXPECT_EQ(save->setValueNode(Diamond, -5, false), -2);
  EXPECT_EQ(save->setValueNode(Diamond, 5, true), 5);
  EXPECT_EQ(document(), R"({"Diamond":5,"text":"abc\"","real":0.75,"tree":[2]})");
  EXPECT_EQ(save->setValueNode(Diamond, INT32_MAX, false), INT32_MAX);
}

TEST_F(SaveGameTest, CoinsAreNeitherOverspentNorWrapped) {
  save->changeCoin(30, "");
  EXPECT_TRUE(save->checkCoin(-30));
  EXPECT_FALSE(save->checkCoin(31));
  EXPECT_FALSE(save->changeCoin(-50, "hat"));
  // INT32_MIN has no positive counterpart in 32 bits, so a price check that simply negated it
  // would overflow. Both refusals leave the 30 coins untouched.
  EXPECT_FALSE(save->changeCoin(INT32_MIN, "hat"));
  EXPECT_EQ(save->getCoin(), 30);
  EXPECT_TRUE(save->changeCoin(INT32_MAX, ""));
  EXPECT_EQ(save->getCoin(), INT32_MAX);
  // Spending the exact balance is allowed and leaves 0.
  EXPECT_TRUE(save->changeCoin(-INT32_MAX, "hat"));
  EXPECT_EQ(save->getCoin(), 0);
}

}  // namespace
}  // namespace game
