#pragma once

#include "data/LevelData.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

/// Plays a level in every order of moves and says whether it is fair. The rules are modelled here
/// on their own, from what each object does to the hero's number, and not taken from the game's
/// level play: the two are compared by playing the solver's answers through the real game.
///
///     const solver::Report report = solver::solveFile("assets/levels/campaign/007.json");
///     if (!report.ok()) std::cerr << solver::describe(report) << '\n';
namespace solver {

/// A drag of the hero onto a floor, as the driver's `drag TOWER FLOOR` takes it.
struct Move {
  int tower = 0;
  int floor = 0;
  friend bool operator==(const Move&, const Move&) = default;
};

/// Where a level ships. Some rules hold only for some places: the first levels fit the tutorial's
/// hints, and challenges leave the ad-play panel off.
struct Placement {
  enum class List { None, Campaign, Challenge };
  List list = List::None;
  int number = 0;  ///< As the player counts, from 1; 0 when not known.
};

/// `.../campaign/007.json` is campaign level 7, `.../challenge/03.json` challenge 3.
Placement placementOf(const std::string& path);

struct Limits {
  /// Past this many positions the search gives up and the report says so.
  std::size_t maxStates = 1'000'000;
};

/// How a level ends, or that it has not.
enum class Result { Playing, Won, Lost, Hangs };

/// The level as the model sees it after some moves.
struct Snapshot {
  Result result = Result::Playing;
  int number = 0;  ///< The hero's.
  Move hero;       ///< His floor.
  int pair[2] = {0, 1};
  /// Towers, floors from the bottom and each floor's object types in list order, as the driver
  /// lists them. Hidden floors are listed too.
  std::vector<std::vector<std::vector<std::string>>> towers;
  bool input = true;  ///< The player can drag; false once the level is over or he is off screen.
  std::vector<Move> moves;  ///< The drags he can make now.
};

struct Report {
  std::string name;
  Placement placement;
  std::size_t states = 0;  ///< Positions explored.
  bool complete = true;    ///< False when the search hit `Limits::maxStates`.

  /// It can be won without a video, an offer or a bought item.
  bool winnable = false;
  std::vector<Move> solution;  ///< The fewest drags that win; empty when there is none.

  /// Some order of moves leaves the hero off screen, or where the level can be neither won nor
  /// lost.
  bool strands = false;
  std::vector<Move> strandingMoves;  ///< One such order.
  std::string strandReason;

  /// The chance that careless play wins: at each turn a drag onto one of the floors that light up,
  /// picked uniformly (any floor in reach when none lights up). Exact, not sampled.
  double randomWinRate = 0;
  /// The habit of taking every pick-up first and then the smallest enemy wins.
  bool habitWins = false;
  std::vector<Move> habitMoves;

  /// The rules of a shipped level that this one breaks, one sentence each.
  std::vector<std::string> brokenRules;

  bool ok() const { return complete && winnable && !strands && brokenRules.empty(); }
};

Report solve(const game::LevelDataScriptable& level, const Placement& placement = {},
             const Limits& limits = {});
/// Loads with the game's loader, which throws `engine::AssetError` for a file it refuses.
Report solveFile(const std::string& path, const Limits& limits = {});

/// The level after these drags, one snapshot before the first and one after each. A drag that the
/// model refuses (off screen, or after the end) ends the list early. The placement brings in the
/// hints that the second and third campaign levels show every player.
std::vector<Snapshot> replay(const game::LevelDataScriptable& level, const std::vector<Move>& moves,
                             const Placement& placement = {});

/// One readable line.
std::string describe(const Report& report);
nlohmann::ordered_json toJson(const Report& report);
nlohmann::ordered_json toJson(const Move& move);
nlohmann::ordered_json toJson(const std::vector<Move>& moves);

/// What a level holds, for the counts over the whole campaign.
struct Contents {
  game::StaticKeyEnum::TypeLevelTargetWin goal{};
  game::StaticKeyEnum::TowerType towerType{};
  std::vector<game::StaticKeyEnum::ObjectType> objectTypes;
  std::vector<game::StaticKeyEnum::EnemyCharacterId> enemies;  ///< Giant bosses included.
  std::vector<game::StaticKeyEnum::WeaponsId> weapons;         ///< On floors, for a video or not.
  std::vector<game::StaticKeyEnum::BuffItemId> items;
  std::vector<game::StaticKeyEnum::ObstacleObjectId> obstacles;
  bool hiddenFloors = false;
  bool adPlayPanel = false;
  bool keyBox = false;
  /// Equal for two levels with the same layout and numbers, whatever their looks.
  std::string layout;
};

Contents contentsOf(const game::LevelDataScriptable& level);

}  // namespace solver
