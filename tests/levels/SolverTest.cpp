/*
 * Tests the solver on small levels written out as JSON, whose right answers can be worked out by
 * hand. Each level is turned into text and read by the game's own level reader before the solver
 * sees it. One table gives the figures expected over every order of play, and another gives levels
 * that break a single rule. Separate tests cover replaying a list of drags, telling a level's
 * place from its path, and comparing layouts.
 */
#include "support/Levels.h"
#include "data/LevelLoader.h"
#include "solver/Solver.h"
#include "engine/assets/JsonReader.h"

#include <gmock/gmock.h>

namespace {

using namespace support::levels;
using solver::Move;
using testing::HasSubstr;

// The reader works from text, so the JSON is dumped and parsed again. "level" is the name handed
// over with that text.
game::LevelDataScriptable read(const Json& level) {
  return game::readLevel(engine::JsonReader::fromText(level.dump(), "level"));
}

// The default placement suits levels tested for themselves. Rules that belong to a place in a list
// need one passed in.
solver::Report solve(const Json& level, solver::Placement placement = {}) {
  return solver::solve(read(level), placement);
}

// Works on its own copy, so the level passed in keeps its setting.
Json withPanel(Json level) {
  level["isShowPopupAds"] = true;
  return level;
}

// Takes the sign off a pick-up so that it neither adds nor multiplies. The trailing underscore is
// needed because unsigned is a keyword.
Slot unsigned_(Slot slot) {
  slot.object["prefixChar"] = "";
  return slot;
}

// A level with the answers the solver must give for it. A level that cannot be won has rates and
// drags of 0.
struct Figures {
  const char* name;
  Json level;
  bool winnable;
  bool strands;
  // The chance that careless play wins, taking each possible drop as equally likely.
  double randomWinRate;
  // Whether a player who takes pick-ups before fighting wins.
  bool habitWins;
  std::size_t drags;  ///< In the shortest win.

  // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes.
  friend void PrintTo(const Figures& f, std::ostream* out) { *out << f.name; }
};

// The outer braces hold towers and the inner ones their floors. In TwoEnemies 5 beats 3 and
// becomes 8, which beats 7, while going for 7 first loses. AddBeforeYouMultiply needs the +4
// first, one choice in three, and then the x3, one in two, hence 1/6. In EnemyInTowerZero the hero
// can beat everyone, but he must fight the enemy beside him before the one in tower 1, or that
// enemy is left behind.
const Figures kFigures[] = {
    // Careless play picks the weaker enemy first half the time.
    {"TwoEnemies",
     levelOf("KillAllEnemies", {{floorOf({hero(5)})}, {floorOf({enemy(3)}), floorOf({enemy(7)})}}),
     true, false, 0.5, true, 2},
    // The habit multiplies before it adds: 5 x 3 + 4 = 19, short of 26; 9 x 3 = 27 wins.
    {"AddBeforeYouMultiply",
     levelOf("KillAllEnemies", {{floorOf({hero(5)}), floorOf({gain("x", 3)})},
                                {floorOf({gain("+", 4)}), floorOf({enemy(26)})}}),
     true, false, 1.0 / 6, false, 3},
    // Careless play: 1/2 for the key, then 1/2 for the small enemy, then it cannot lose; a drop on
    // the open gate's floor changes nothing, and is counted all the same.
    {"KeyThenGuardThenTheRest",
     levelOf("KillAllEnemies",
             {{floorOf({hero(10)})},
              {floorOf({gate(), enemy(3)}), floorOf({key("GateKey")}), floorOf({enemy(12)})}}),
     true, false, 0.25, true, 3},
    {"TooStrong", levelOf("KillAllEnemies", {{floorOf({hero(1)})}, {floorOf({enemy(5)})}}), false,
     false, 0, false, 0},
    // Once the pair moves on, the hero is left in tower 0, off screen.
    {"EnemyInTowerZero",
     levelOf("KillAllEnemies", {{floorOf({hero(10)}), floorOf({enemy(1)})},
                                {floorOf({enemy(2)})},
                                {floorOf({enemy(3)})}}),
     true, true, 0.5, true, 3},
    // A gate without a key: the enemy behind it can be neither fought nor lost to.
    {"LockedForGood",
     levelOf("KillAllEnemies", {{floorOf({hero(10)})}, {floorOf({gate(), enemy(3)})}}), false, true,
     0, false, 0},
};

class FiguresTest : public testing::TestWithParam<Figures> {};

TEST_P(FiguresTest, AreWorkedOutOverEveryOrder) {
  const Figures& f = GetParam();
  const solver::Report report = solve(f.level);
  // Without a complete search the other figures would describe only some of the orders.
  EXPECT_TRUE(report.complete);
  EXPECT_EQ(report.winnable, f.winnable) << solver::describe(report);
  EXPECT_EQ(report.strands, f.strands) << solver::describe(report);
  // Rates such as 1/6 have no exact binary form, so they are compared within a tolerance.
  EXPECT_NEAR(report.randomWinRate, f.randomWinRate, 1e-9) << solver::describe(report);
  EXPECT_EQ(report.habitWins, f.habitWins) << solver::describe(report);
  // When there is no win the solution must be empty, so this also checks the levels that are lost.
  EXPECT_EQ(report.solution.size(), f.drags) << solver::describe(report);
}

INSTANTIATE_TEST_SUITE_P(Levels, FiguresTest, testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.name); });

// Solves a level and then replays the answer, so the order found, the boards in between and both
// printed forms are checked against each other. A Move is a tower and then a floor, both counted
// from 0.
TEST(SolverTest, AnswersArePlayedBackDragByDrag) {
  const Json level =
      levelOf("KillAllEnemies", {{floorOf({hero(5)})}, {floorOf({enemy(3)}), floorOf({enemy(7)})}});
  const solver::Report report = solve(level);
  ASSERT_EQ(report.solution, (std::vector<Move>{{1, 0}, {1, 1}}));
  const std::vector<solver::Snapshot> shots = solver::replay(read(level), report.solution);
  // One snapshot of the start and one after each drag. The assertion guards the indexing below.
  ASSERT_EQ(shots.size(), 3);
  // The beaten enemy's number is added: 5 + 3 = 8, enough for the 7 that follows.
  EXPECT_EQ(shots[1].number, 8);
  EXPECT_EQ(shots[1].hero, (Move{1, 0}));
  // The emptied floor has moved across: the hero rode down with his, and tower 0 grew.
  EXPECT_EQ(shots[2].hero, (Move{1, 0}));
  EXPECT_EQ(shots[2].towers[0].size(), 2);
  EXPECT_EQ(shots[2].result, solver::Result::Won);
  EXPECT_EQ(solver::toJson(report)["solution"].dump(), "[[1,0],[1,1]]");
  EXPECT_THAT(solver::describe(report), HasSubstr("wins in 2: (1, 0) (1, 1)"));
}

// Replays the same three drags twice, once as the third campaign level and once with no placement,
// so that any difference comes from the hint alone.
TEST(SolverTest, TheThirdLevelsHintTurnsOtherDropsIntoMisses) {
  const Json level =
      levelOf("KillAllEnemies", {{floorOf({weapon("Sword", 10)}), floorOf({hero(8)})},
                                 {floorOf({enemy(5)}), floorOf({enemy(9)})}});
  const std::vector<Move> drags{{1, 0}, {1, 1}, {0, 0}};
  const std::vector<solver::Snapshot> hinted =
      solver::replay(read(level), drags, {solver::Placement::List::Campaign, 3});
  ASSERT_EQ(hinted.size(), 4);
  // The hero stays where the first drag took him.
  EXPECT_EQ(hinted[2].hero, (Move{1, 0})) << "the drop onto (1, 1) misses";
  // Only the first fight has counted: 8 + 5 = 13.
  EXPECT_EQ(hinted[2].number, 13);
  // The drag after the miss works again and the sword adds its 10: 13 + 10 = 23.
  EXPECT_EQ(hinted[3].number, 23);
  const std::vector<solver::Snapshot> free = solver::replay(read(level), drags);
  // Without the hint the second drag is a fight, and 13 + 9 = 22.
  EXPECT_EQ(free[2].number, 22);
}

// A level with one deliberate mistake, and the place in the lists where it counts as one.
struct Rule {
  const char* name;
  Json level;
  solver::Placement placement;
  const char* broken;  ///< Part of the one rule it breaks.

  friend void PrintTo(const Rule& r, std::ostream* out) { *out << r.name; }
};

using List = solver::Placement::List;

// Each level must keep all the other rules, because the test accepts a single complaint. The order
// of entries on a floor matters: the captive's case differs from a good level in naming her ahead
// of the enemy. The last four cases carry a placement since their rules hold only there. On the
// second level, for example, the hint leads 5 onto the 7 at (1, 0), which loses even though taking
// the +9 first would win.
const Rule kRules[] = {
    {"GateOffCentre",
     levelOf("KillAllEnemies",
             {{floorOf({hero(9)})},
              {floorOf({key("GateObject"), enemy(2).centered()}), floorOf({key("GateKey")})}}),
     {},
     "is not at PosCenter"},
    {"GateWithoutKey",
     levelOf("KillAllEnemies", {{floorOf({hero(9)}), floorOf({key("GateKey")})},
                                {floorOf({gate(), enemy(2)}), floorOf({enemy(1)})}}),
     {},
     "has no key on another floor"},
    {"TwoGates",
     levelOf("KillAllEnemies", {{floorOf({hero(9)})},
                                {floorOf({gate(), enemy(2)}), floorOf({key("GateKey")}),
                                 floorOf({gate(), enemy(1)}), floorOf({key("GateKey")})}}),
     {},
     "has 2 gates"},
    {"UnsignedPickUp",
     levelOf("KillAllEnemies",
             {{floorOf({hero(9)})}, {floorOf({unsigned_(gain("+", 2))}), floorOf({enemy(1)})}}),
     {},
     "neither \"+\" nor \"x\""},
    {"FiveFloorsNearby",
     levelOf("KillAllEnemies",
             {{floorOf({hero(9)}), floorOf({}), floorOf({}), floorOf({}), floorOf({})},
              {floorOf({enemy(1)})}}),
     {},
     "tower 0 has five floors"},
    {"EnemyInTowerZero",
     levelOf(
         "KillAllEnemies",
         {{floorOf({hero(9)}), floorOf({enemy(1)})}, {floorOf({enemy(2)})}, {floorOf({enemy(3)})}}),
     {},
     "tower 0 holds an enemy"},
    {"EmptyMiddleTower",
     levelOf("KillAllEnemies",
             {{floorOf({hero(9)})}, {floorOf({gain("+", 1)})}, {floorOf({enemy(3)})}}),
     {},
     "middle tower 1 holds no enemy"},
    {"CaptiveBeforeHerGuard",
     levelOf("SaveGirl",
             {{floorOf({hero(9)})}, {floorOf({thing("SaveGirl").centered(), enemy(2)})}}),
     {},
     "listed before a guard"},
    {"GiantInCompany",
     levelOf("KillGiantBoss", {{floorOf({hero(50)})}, {floorOf({giant(40)}), floorOf({enemy(1)})}}),
     {},
     "not alone on the only floor"},
    {"EnemyOfNoKind",
     levelOf("KillAllEnemies", {{floorOf({hero(9)})}, {floorOf({enemy(1, "Null")})}}),
     {},
     "names no kind"},
    {"ChallengeWithTheAdPlayPanel",
     withPanel(levelOf("KillAllEnemies", {{floorOf({hero(9)})}, {floorOf({enemy(1)})}})),
     {List::Challenge, 2},
     "ad-play panel"},
    {"FirstLevelWithoutItsSecondFight",
     levelOf("KillAllEnemies",
             {{floorOf({hero(9)})}, {floorOf({enemy(1)}), floorOf({gain("+", 1)})}}),
     {List::Campaign, 1},
     "no beatable enemy first on (1, 1)"},
    {"SecondLevelLosingOnItsHint",
     levelOf("KillAllEnemies", {{floorOf({hero(5)}), floorOf({gain("+", 9)})},
                                {floorOf({enemy(7)}), floorOf({enemy(1)})}}),
     {List::Campaign, 2},
     "the hint's drag onto (1, 0) loses"},
    {"ThirdLevelWithoutItsWeapon",
     levelOf("KillAllEnemies",
             {{floorOf({gain("+", 9)}), floorOf({hero(5)})}, {floorOf({enemy(7)})}}),
     {List::Campaign, 3},
     "no weapon as the first entry of (0, 0)"},
};

class RuleTest : public testing::TestWithParam<Rule> {};

TEST_P(RuleTest, IsReportedWhenBroken) {
  const Rule& rule = GetParam();
  const solver::Report report = solve(rule.level, rule.placement);
  // ElementsAre with one matcher asks for exactly one broken rule, so a case that trips a second
  // rule fails as well.
  EXPECT_THAT(report.brokenRules, testing::ElementsAre(HasSubstr(rule.broken)))
      << solver::describe(report);
  EXPECT_FALSE(report.ok());
}

INSTANTIATE_TEST_SUITE_P(Levels, RuleTest, testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// The folder name gives the list and the file name the number, with leading zeros dropped: 001 is
// 1. What stands before the folder is ignored, and a path in neither folder belongs to no list.
TEST(SolverTest, ShippedLevelsAreKnownByTheirPlace) {
  const solver::Placement first = solver::placementOf("assets/levels/campaign/001.json");
  EXPECT_EQ(first.list, List::Campaign);
  EXPECT_EQ(first.number, 1);
  const solver::Placement challenge = solver::placementOf("x/challenge/12.json");
  EXPECT_EQ(challenge.list, List::Challenge);
  EXPECT_EQ(challenge.number, 12);
  EXPECT_EQ(solver::placementOf("drafts/try.json").list, List::None);
}

// Both variants start as copies of one level. Changing the tower style and the kind of enemy must
// leave the layout the same, while changing the enemy's number from 3 to 4 must not. The
// campaign's check for repeated levels depends on this.
TEST(SolverTest, LayoutsDifferOnlyInNumbersAndPlaces) {
  const Json one = levelOf("KillAllEnemies", {{floorOf({hero(5)})}, {floorOf({enemy(3)})}});
  Json looks = one;
  looks["towerType"] = "Castle";
  looks["towerDatas"][1]["floorDatas"][0]["floorPosDatas"][0]["posDataObject"]["enemyCharacterId"] =
      "Bunny";
  Json numbers = one;
  numbers["towerDatas"][1]["floorDatas"][0]["floorPosDatas"][0]["posDataObject"]["value"] = 4;
  const auto layout = [](const Json& level) { return solver::contentsOf(read(level)).layout; };
  EXPECT_EQ(layout(one), layout(looks));
  EXPECT_NE(layout(one), layout(numbers));
}

}  // namespace
