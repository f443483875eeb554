/*
 * Checks the level drafting tools by sending their output through readLevel and the solver. Both
 * tests go through readBack, which writes a level as text and parses that text again, so what gets
 * judged is the level as loaded and not the one held in memory. The first test compares a fixed
 * level before and after that trip. The second proposes levels for each idea and lets the solver
 * judge them.
 */
#include "data/LevelLoader.h"
#include "draft/LevelWriter.h"
#include "draft/Proposal.h"
#include "solver/Solver.h"
#include "engine/assets/JsonReader.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace game::StaticKeyEnum;

LevelDataScriptable readBack(const LevelDataScriptable& level) {
  return readLevel(engine::JsonReader::fromText(draft::writeLevel(level), "draft.json"));
}

TEST(Draft, AWrittenLevelReadsBackTheSame) {
  const LevelDataScriptable level{
      .typeLevelTargetWin = TypeLevelTargetWin::KillGiantBoss,
      .towerDatas =
          {
              {.floorDatas =
                   {{.isShowStart = true,
                     .floorPosDatas = {{.posDataObject = {.objectType = ObjectType::PlayerCharacter,
                                                          .value = 0,
                                                          .weaponsId = WeaponsId::Katana}}}},
                    {.floorPosDatas = {{.posType = FloorPosType::PosCenter,
                                        .posDataObject = {.objectType =
                                                              ObjectType::GadsmeVideoObject}}}}}},
              {.floorDatas =
                   {{.isShowStart = true,
                     .floorPosDatas = {{.posType = FloorPosType::PosRight,
                                        .posDataObject = {.objectType = ObjectType::GIANT_BOSS,
                                                          .value = 90,
                                                          .prefixChar = "x",
                                                          .sizeObject = 3.5f,
                                                          .enemyCharacterId =
                                                              EnemyCharacterId::Stick_Hammer}}}}}}},
      .isShowPopupAds = true,
      .towerType = TowerType::Castle,
      .challengeData = {.enemyChallengeId = EnemyCharacterId::Stick_Mace,
                        .gemReward = 5,
                        .coinReward = 250},
  };
  const LevelDataScriptable copy = readBack(level);
  // Comparing the two texts covers the fields the writer puts out, but a field it dropped would be
  // missing from both. The single values checked below narrow that gap: 250 was set above, while
  // isShowStart was left at its default on the second floor.
  EXPECT_EQ(draft::writeLevel(copy), draft::writeLevel(level));
  EXPECT_EQ(solver::contentsOf(copy).layout, solver::contentsOf(level).layout);
  EXPECT_EQ(copy.challengeData.coinReward, 250);
  EXPECT_FALSE(copy.towerDatas[0].floorDatas[1].isShowStart);
  EXPECT_EQ(copy.towerDatas[0].floorDatas[0].floorPosDatas[0].posDataObject.value, 0);
}

/// A proposal follows an order of moves meant to win, with the idea's objects where the rules of
/// a shipped level allow them. Whether it wins in the end is the solver's to say, and most do.
TEST(Draft, EveryIdeaProposesLevelsThatKeepTheRulesAndMostlyWin) {
  for (const draft::Idea idea : engine::enumValues<draft::Idea>()) {
    int proposed = 0;
    int fair = 0;
    for (const int strip : {4, 12, 20}) {
      for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        draft::Brief brief{.idea = idea, .strip = strip};
        for (const draft::Extra extra : engine::enumValues<draft::Extra>()) {
          // Odd seeds leave the reward out and even seeds take every extra, so each idea is tried
          // both ways on each strip.
          if (seed % 2 == 0 || extra != draft::Extra::reward) brief.extras.insert(extra);
        }
        engine::RandomStream dice(seed);
        const LevelDataScriptable level = readBack(draft::propose(brief, dice));
        const solver::Report report =
            solver::solve(level, {.list = solver::Placement::List::Campaign, .number = strip * 6});
        // A broken rule fails the test for that one level, while a level that is merely not ok
        // only lowers the count below.
        EXPECT_THAT(report.brokenRules, testing::IsEmpty()) << draft::writeLevel(level);
        ++proposed;
        fair += report.ok();
      }
    }
    // Three strips and six seeds give 18 proposals for an idea. The check is fair * 4 >= 54, so 14
    // fair levels pass and 13 do not, with no rounding involved.
    EXPECT_GE(fair * 4, proposed * 3)
        << engine::enumName(idea) << ": " << fair << " of " << proposed;
  }
}

}  // namespace
