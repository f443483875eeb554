/*
 * Checks the shipped levels with the solver, first one by one and then as a set. The parameterised
 * suite solves a single file per test and asks whether it is fair. CampaignTest loads and solves
 * the campaign and challenge files into two vectors in SetUp, and its tests read those entries
 * directly or through helpers that pick out puzzles, take the median or collect what is used. The
 * checks on the set are skipped until the campaign has its full length.
 */
#include "data/LevelLoader.h"
#include "levels/ShippedLevels.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using game::StaticKeyEnum::BuffItemId;
using game::StaticKeyEnum::EnemyCharacterId;
using game::StaticKeyEnum::ObjectType;
using game::StaticKeyEnum::ObstacleObjectId;
using game::StaticKeyEnum::TowerType;
using game::StaticKeyEnum::WeaponsId;
using Goal = game::StaticKeyEnum::TypeLevelTargetWin;

// A lower bound: fewer campaign files skip the whole-campaign tests, while more are still checked.
constexpr std::size_t kCampaignLength = 120;
constexpr std::size_t kChallengeCount = 12;

class ShippedLevelTest : public testing::TestWithParam<std::string> {};

// The figures are independent, so each is checked: a level can be winnable and still strand the
// hero in some order of play. Comparing brokenRules with an empty vector, rather than testing for
// emptiness, makes a failure print the rules themselves.
TEST_P(ShippedLevelTest, IsFair) {
  const solver::Report report = solver::solveFile(GetParam());
  EXPECT_TRUE(report.complete) << solver::describe(report);
  EXPECT_TRUE(report.winnable) << solver::describe(report);
  EXPECT_FALSE(report.strands) << solver::describe(report);
  EXPECT_EQ(report.brokenRules, std::vector<std::string>()) << solver::describe(report);
}

// GoogleTest allows only letters, digits and underscores in a test's name, so the path has to pass
// through testNameOf.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, testing::ValuesIn(support::shippedFiles()),
                         [](const auto& info) { return support::testNameOf(info.param); });

/// One shipped level with what the solver says of it.
struct Entry {
  solver::Placement placement;
  game::LevelDataScriptable data;
  solver::Report report;
  solver::Contents contents;

  // Judged by the goal alone, wherever the level stands in the campaign.
  bool isBonus() const {
    return contents.goal == Goal::SeduceGirl || contents.goal == Goal::BonusLevel;
  }
};

/// The figures that the whole campaign keeps to. They are checked once the campaign is complete.
class CampaignTest : public testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so every level is loaded and solved again for
  // each one. The skip returns from here before anything is loaded, and the test body is then not
  // run.
  void SetUp() override {
    const std::vector<std::string> files = support::campaignFiles();
    if (files.size() < kCampaignLength) {
      GTEST_SKIP() << "the campaign has " << files.size() << " of its " << kCampaignLength
                   << " levels";
    }
    for (const std::string& file : files) campaign.push_back(load(file));
    for (const std::string& file : support::challengeFiles()) challenges.push_back(load(file));
  }

  static Entry load(const std::string& file) {
    // The placement comes from the path and has to be known before solving, because solve takes it
    // along with the data. The two fields not named here start out empty and are filled below.
    Entry entry{.placement = solver::placementOf(file), .data = game::loadLevelFile(file)};
    entry.report = solver::solve(entry.data, entry.placement);
    entry.contents = solver::contentsOf(entry.data);
    return entry;
  }

  /// From level 19 on, bonus levels aside: the levels where the order of moves is the puzzle.
  std::vector<const Entry*> puzzles() const {
    // The pointers lead into the campaign vector, so they hold only while nothing is added to it.
    // After SetUp nothing is.
    std::vector<const Entry*> all;
    for (const Entry& entry : campaign) {
      if (entry.placement.number >= 19 && !entry.isBonus()) all.push_back(&entry);
    }
    return all;
  }

  // With an even count the two middle rates are averaged: 0.1, 0.2, 0.3 and 0.4 give (0.2 + 0.3) /
  // 2 = 0.25. Without puzzles the result is 0.
  double medianRandomWinRate() const {
    std::vector<double> rates;
    for (const Entry* entry : puzzles()) rates.push_back(entry->report.randomWinRate);
    std::ranges::sort(rates);
    if (rates.empty()) return 0;
    const std::size_t middle = rates.size() / 2;
    return rates.size() % 2 ? rates[middle] : (rates[middle - 1] + rates[middle]) / 2;
  }

  template <class E>
  static std::set<E> allMembers() {
    std::set<E> members;
    // Counts from 1, so the value 0 is not expected. As the sets are compared for equality, a
    // level that used the value 0 would fail the test just as a missing member would. The cast
    // relies on the members being numbered without gaps.
    for (std::size_t i = 1; i < engine::enumCount<E>; ++i) members.insert(static_cast<E>(i));
    return members;
  }

  // The member pointer chooses which list of Contents to gather. Only the campaign counts: a thing
  // seen in nothing but a challenge is still missing.
  template <class E>
  std::set<E> used(std::vector<E> solver::Contents::*field) const {
    std::set<E> found;
    for (const Entry& entry : campaign) {
      found.insert((entry.contents.*field).begin(), (entry.contents.*field).end());
    }
    return found;
  }

  std::vector<Entry> campaign;
  std::vector<Entry> challenges;
};

TEST_F(CampaignTest, RandomOrderRarelyWinsAndTheHabitOftenLoses) {
  EXPECT_LE(medianRandomWinRate(), 0.25);
  const std::vector<const Entry*> levels = puzzles();
  const auto beaten =
      std::ranges::count_if(levels, [](const Entry* e) { return !e->report.habitWins; });
  // At least a third, put as a product to avoid rounding: of 100 levels, 33 give 99 and fail, 34
  // give 102 and pass.
  EXPECT_GE(3 * beaten, static_cast<long>(levels.size()))
      << beaten << " of " << levels.size() << " levels beat the pick-ups-first habit";
}

TEST_F(CampaignTest, EveryKindOfThingAppears) {
  std::set<Goal> goals;
  std::set<TowerType> towerSets;
  for (const Entry& entry : campaign) {
    goals.insert(entry.contents.goal);
    towerSets.insert(entry.contents.towerType);
  }
  // Here the value 0 counts too, unlike in allMembers: each member of the enum must turn up as
  // some level's goal.
  EXPECT_EQ(goals.size(), engine::enumCount<Goal>);
  EXPECT_EQ(towerSets.size(), engine::enumCount<TowerType>);
  EXPECT_EQ(used(&solver::Contents::enemies), allMembers<EnemyCharacterId>());
  EXPECT_EQ(used(&solver::Contents::weapons), allMembers<WeaponsId>());
  EXPECT_EQ(used(&solver::Contents::items), allMembers<BuffItemId>());
  EXPECT_EQ(used(&solver::Contents::obstacles), allMembers<ObstacleObjectId>());
  std::set<ObjectType> types = used(&solver::Contents::objectTypes);
  EXPECT_EQ(types.size(), engine::enumCount<ObjectType>);
}

TEST_F(CampaignTest, HiddenFloorsTheAdPlayPanelAndKeyBoxesComeAsOftenAsTheyShould) {
  const auto count = [&](bool solver::Contents::*field) {
    return std::ranges::count_if(campaign, [&](const Entry& e) { return e.contents.*field; });
  };
  EXPECT_GE(count(&solver::Contents::hiddenFloors), 1);
  const long adPlay = count(&solver::Contents::adPlayPanel);
  EXPECT_GE(adPlay, 1);
  // At most one level in twenty: in a campaign of 120, six levels give 120 and pass, seven give
  // 140 and fail.
  EXPECT_LE(adPlay * 20, static_cast<long>(campaign.size())) << "the ad-play panel comes rarely";

  // About every third level has a key-box key, and none goes long without one.
  const long keyBoxes = count(&solver::Contents::keyBox);
  // Between a quarter and a half of the levels, so 30 to 60 out of 120.
  EXPECT_GE(keyBoxes * 4, static_cast<long>(campaign.size()));
  EXPECT_LE(keyBoxes * 2, static_cast<long>(campaign.size()));
  int without = 0;
  for (const Entry& entry : campaign) {
    // The length of the current run of levels without a key box. If levels 10 to 16 have none, it
    // reaches 7 at level 16, and the message works back to 16 - 7 + 1 = 10.
    without = entry.contents.keyBox ? 0 : without + 1;
    EXPECT_LE(without, 6) << "no key box from level " << entry.placement.number - without + 1
                          << " to " << entry.placement.number;
  }
}

TEST_F(CampaignTest, NoTwoLevelsShareLayoutAndNumbers) {
  // Maps a layout to the first level that has it. One map serves both lists, so a challenge may
  // not repeat a campaign level either.
  std::map<std::string, std::string> seen;
  for (const std::vector<Entry>* list : {&campaign, &challenges}) {
    for (const Entry& entry : *list) {
      // try_emplace leaves an existing entry alone, so on a repeat place still names the earlier
      // level.
      const auto [place, fresh] = seen.try_emplace(entry.contents.layout, entry.data.name);
      EXPECT_TRUE(fresh) << entry.data.name << " repeats " << place->second;
    }
  }
}

TEST_F(CampaignTest, EachStripOfSixEndsOnASetPieceABossOrABonusLevel) {
  // A set piece asks for more than every enemy, or spreads over four towers or more.
  for (std::size_t end = 6; end <= campaign.size(); end += 6) {
    // The loop counts levels from 1 and the vector from 0, so level 6 is campaign[5].
    const Entry& last = campaign[end - 1];
    EXPECT_TRUE(last.contents.goal != Goal::KillAllEnemies || last.data.towerDatas.size() >= 4)
        << "level " << end << " is no set piece, boss or bonus level";
  }
}

TEST_F(CampaignTest, ChallengesAreHarderAndPayMoreAndMore) {
  // Stops the test here on a wrong count.
  ASSERT_EQ(challenges.size(), kChallengeCount);
  const double median = medianRandomWinRate();
  for (std::size_t i = 0; i < challenges.size(); ++i) {
    const Entry& challenge = challenges[i];
    const game::ChallengeData& data = challenge.data.challengeData;
    EXPECT_LT(challenge.report.randomWinRate, median) << challenge.data.name;
    EXPECT_NE(data.enemyChallengeId, EnemyCharacterId::Null) << challenge.data.name;
    // The enemy named by the challenge data must also stand somewhere in the level itself.
    EXPECT_TRUE(std::ranges::count(challenge.contents.enemies, data.enemyChallengeId))
        << challenge.data.name << " does not feature its enemy";
    // The first challenge has none before it to compare with.
    if (i == 0) continue;
    const game::ChallengeData& before = challenges[i - 1].data.challengeData;
    EXPECT_GE(data.gemReward, before.gemReward) << challenge.data.name;
    EXPECT_GE(data.coinReward, before.coinReward) << challenge.data.name;
    // Neither reward may fall and their sum must rise: after 5 gems and 100 coins, 5 and 120 pass,
    // but 5 and 100 again do not.
    EXPECT_GT(data.gemReward + data.coinReward, before.gemReward + before.coinReward)
        << challenge.data.name << " pays no more than the one before";
  }
}

}  // namespace
