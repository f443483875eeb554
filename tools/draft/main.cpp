// outnumber-draft IDEA --strip N [options]
//
// Proposes levels for one idea and one strip of the campaign, has the solver play each of them in
// every order, and keeps the few that come nearest to what was asked: fair, hard or easy for
// careless play, and against the habit of taking every pick-up first. The designer picks one,
// tunes it by hand and copies it into the campaign.

#include "scenes/cast/Cast.h"
#include "draft/LevelWriter.h"
#include "draft/Proposal.h"
#include "solver/Solver.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

using game::LevelDataScriptable;

/// How often careless play should win, as a range.
struct Mood {
  // Shares of games won, from 0 to 1. A rate on either end still costs nothing.
  double least;
  double most;
};

// Neighbouring moods overlap: a rate of 0.05 suits both hard and normal. The keys are also the
// words that `--mood` accepts.
const std::map<std::string, Mood> kMoods{
    {"hard", {0.005, 0.06}}, {"normal", {0.04, 0.2}}, {"breather", {0.15, 0.4}}};

// One proposal with the figures it is ranked by. The two numbers have to be filled in before
// `cost`, which is worked out from them.
struct Candidate {
  LevelDataScriptable level;
  solver::Report report;
  int finalNumber = 0;
  int largestNumber = 0;  ///< On the board at the start.
  double cost = 0;
};

/// Lower is better: outside the mood's range costs most, then a habit that wins when it should
/// not, then numbers too large to add in the head.
double costOf(const Candidate& candidate, const Mood& mood, bool isBonus) {
  const solver::Report& report = candidate.report;
  double cost = 0;
  // Bonus levels are judged by their numbers and their length alone.
  if (!isBonus) {
    const double rate = report.randomWinRate;
    if (rate < mood.least) cost += (mood.least - rate) * 20;
    // In the normal mood a rate of 0.25 is 0.05 too high and costs 1, while a rate of 0 costs 0.8.
    if (rate > mood.most) cost += (rate - mood.most) * 20;
    // Of the moods above only breather reaches 0.3, so there the habit may win at no cost.
    if (report.habitWins && mood.most < 0.3) cost += 0.6;
  }
  if (candidate.finalNumber > 300) cost += 0.3;
  // Comes on top of the 0.3 above: ending at 1200 costs 1.3. Length earns 0.02 a move, so 15 moves
  // make up for the first 0.3 but not for the rest.
  if (candidate.finalNumber > 1000) cost += 1;
  if (candidate.largestNumber > 999) cost += 2;
  // Among equals, a longer way is the better puzzle.
  return cost - 0.02 * static_cast<double>(report.solution.size());
}

// Looks at every slot, those on floors hidden at the start included, and compares amounts without
// regard to their prefix. A level with no slots gives 0.
int largestNumberOf(const LevelDataScriptable& level) {
  int largest = 0;
  for (const game::TowerData& tower : level.towerDatas) {
    for (const game::FloorData& floor : tower.floorDatas) {
      for (const game::FloorPosData& slot : floor.floorPosDatas) {
        largest = std::max(largest, slot.posDataObject.value);
      }
    }
  }
  return largest;
}

// Plays the solver's own solution again and reads the number after its last step, or 0 if the
// replay yields no steps.
int finalNumberOf(const LevelDataScriptable& level, const solver::Report& report) {
  const auto snapshots = solver::replay(level, report.solution);
  return snapshots.empty() ? 0 : snapshots.back().number;
}

}  // namespace

// Reads the options, drafts and solves up to `tries` levels, then writes the `keep` cheapest. Once
// the options are accepted, it returns 0 if something was kept and 1 if nothing was.
int run(int argc, char** argv) {
  draft::Brief brief;
  std::string idea;
  std::vector<std::string> extras;
  std::string mood = "normal";
  bool isCastle = false;
  int tries = 300;
  int keep = 3;
  int number = 0;
  std::uint64_t seed = 1;
  std::filesystem::path folder = "drafts";
  std::string featured;
  game::ChallengeData challenge;

  CLI::App app("Proposes levels for one idea and keeps those that the solver finds best.");
  std::vector<std::string> ideas(engine::enumNames<draft::Idea>.begin(),
                                 engine::enumNames<draft::Idea>.end());
  std::vector<std::string> extraNames(engine::enumNames<draft::Extra>.begin(),
                                      engine::enumNames<draft::Extra>.end());
  app.add_option("IDEA", idea, "what the level is about")->required()->check(CLI::IsMember(ideas));
  app.add_option("--strip", brief.strip, "which six levels it is among, from 1")
      ->capture_default_str();
  app.add_option("--towers", brief.towers, "how many towers; by default the strip chooses");
  app.add_option("--with", extras, "what else it may hold")
      ->delimiter(',')
      ->check(CLI::IsMember(extraNames));
  app.add_option("--mood", mood, "how often careless play should win")
      ->check(CLI::IsMember(kMoods))
      ->capture_default_str();
  app.add_flag("--castle", isCastle, "in the castle towers");
  app.add_flag("--popup", brief.isShowPopupAds, "offers the level for a video first");
  app.add_option("--tries", tries, "how many to propose")->capture_default_str();
  app.add_option("--keep", keep, "how many to write")->capture_default_str();
  app.add_option("--level", number, "its number in the campaign, for the rules that depend on it");
  app.add_option("--seed", seed, "the same seed proposes the same levels")->capture_default_str();
  app.add_option("--out", folder, "where the kept levels go")->capture_default_str();
  // Leaves out the first enumerator, just as the drafter does when it draws an enemy.
  std::vector<std::string> enemyNames(
      engine::enumNames<game::StaticKeyEnum::EnemyCharacterId>.begin() + 1,
      engine::enumNames<game::StaticKeyEnum::EnemyCharacterId>.end());
  auto* asChallenge =
      app.add_option("--challenge", featured, "a challenge level, with this enemy in its panel")
          ->check(CLI::IsMember(enemyNames));
  app.add_option("--gems", challenge.gemReward, "a challenge's gems")->needs(asChallenge);
  app.add_option("--coins", challenge.coinReward, "a challenge's coins")->needs(asChallenge);
  // On a bad option or `--help` the macro itself returns from `run` with CLI11's exit code, so the
  // names used below have passed their checks.
  CLI11_PARSE(app, argc, argv);

  // Dereferenced without a test, because IsMember let through only names of this same enumeration.
  brief.idea = *engine::enumFromName<draft::Idea>(idea);
  for (const std::string& extra : extras)
    brief.extras.insert(*engine::enumFromName<draft::Extra>(extra));
  brief.towerType =
      isCastle ? game::StaticKeyEnum::TowerType::Castle : game::StaticKeyEnum::TowerType::Classic;
  brief.enemies = scenes::castEnemies();
  const bool isBonus = brief.idea == draft::Idea::girls || brief.idea == draft::Idea::chests;
  // Without `--level` the first level of the strip stands in: strip 4 gives (4 - 1) * 6 + 1 = 19.
  solver::Placement placement{.list = solver::Placement::List::Campaign,
                              .number = number > 0 ? number : (brief.strip - 1) * 6 + 1};
  if (!featured.empty()) {
    challenge.enemyChallengeId =
        *engine::enumFromName<game::StaticKeyEnum::EnemyCharacterId>(featured);
    brief.featured = challenge.enemyChallengeId;
    // Replaces the campaign placement, and here the number stays as given, 0 when it was left out.
    placement = {.list = solver::Placement::List::Challenge, .number = number};
  }

  std::vector<Candidate> kept;
  std::set<std::string> layouts;
  int fair = 0;
  for (int attempt = 0; attempt < tries; ++attempt) {
    // Each attempt has a stream of its own, so more tries add levels without changing the earlier
    // ones. The large factor keeps neighbouring seeds apart: seed 1 starts at 1,000,003 and seed 2
    // at 2,000,006.
    engine::RandomStream dice(seed * 1'000'003 + static_cast<std::uint64_t>(attempt));
    Candidate candidate{.level = draft::propose(brief, dice)};
    candidate.level.challengeData = challenge;
    // A layout seen before is dropped ahead of the solver, which saves solving it again and keeps
    // twins out of the result. It still uses up one of the tries.
    if (!layouts.insert(solver::contentsOf(candidate.level).layout).second) continue;
    candidate.report = solver::solve(candidate.level, placement, {.maxStates = 400'000});
    if (!candidate.report.ok()) continue;
    if (brief.featured &&
        !std::ranges::count(solver::contentsOf(candidate.level).enemies, *brief.featured)) {
      continue;  // a challenge shows its enemy in the panel, so the level must hold it
    }
    ++fair;
    // `costOf` reads both numbers, so they come before the cost.
    candidate.finalNumber = finalNumberOf(candidate.level, candidate.report);
    candidate.largestNumber = largestNumberOf(candidate.level);
    candidate.cost = costOf(candidate, kMoods.at(mood), isBonus);
    kept.push_back(std::move(candidate));
  }
  // Cheapest first, so that cutting the tail leaves the best. If fewer than `keep` are fair, all
  // of them stay.
  std::ranges::sort(kept, {}, &Candidate::cost);
  if (std::ssize(kept) > keep) kept.resize(keep);

  std::filesystem::create_directories(folder);
  fmt::print("{} of {} proposals are fair\n", fair, tries);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // Numbered by rank from 1, as in gate-1.json. A later run for the same idea and folder
    // overwrites these files.
    const std::filesystem::path file = folder / fmt::format("{}-{}.json", idea, i + 1);
    std::ofstream(file) << draft::writeLevel(kept[i].level);
    kept[i].report.name = file.filename();
    fmt::print("{}  ends at {}\n", solver::describe(kept[i].report), kept[i].finalNumber);
  }
  return kept.empty() ? 1 : 0;
}

// An exception ends in 2, apart from the 1 that means no proposal was kept.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
  }
}
