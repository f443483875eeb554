/*
 * Turns level data into a verdict on whether a level is fair, and into text, JSON and content
 * listings of it. A solve builds a board from the level and its placement, lets a graph search
 * fill in the report, then adds the rules that the data breaks. Replay steps the same board
 * through a given list of drags instead of searching. The placement is read from the file's path,
 * and it reaches both the board and the rule check, so the same level data can be judged
 * differently in another folder.
 */
#include "solver/Solver.h"

#include "data/LevelLoader.h"
#include "solver/Model.h"
#include "solver/Search.h"
#include "solver/ShippedRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

namespace solver {
namespace {

using game::StaticKeyEnum::BuffItemId;
using game::StaticKeyEnum::ObjectType;

std::string listName(Placement::List list) {
  switch (list) {
    case Placement::List::Campaign:
      return "campaign";
    case Placement::List::Challenge:
      return "challenge";
    // A level outside both lists gets an empty string, which is what the JSON then carries.
    default:
      return "";
  }
}

// Gives the drags in order, as in "(1, 0) (2, 1)"; no moves give an empty string.
std::string movesText(const std::vector<Move>& moves) {
  std::string text;
  for (const Move m : moves)
    text += fmt::format("{}({}, {})", text.empty() ? "" : " ", m.tower, m.floor);
  return text;
}

// Appends the value unless the list already holds it, so each list has no duplicates and stays in
// first-seen order.
template <class E>
void note(std::vector<E>& list, E value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

// Only the folder directly around the file counts: `campaign/old/007.json` has the folder `old`
// and so belongs to no list.
Placement placementOf(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string folder = file.parent_path().filename();
  const std::string stem = file.stem();
  Placement placement;
  if (folder == "campaign") placement.list = Placement::List::Campaign;
  if (folder == "challenge") placement.list = Placement::List::Challenge;
  int number = 0;
  const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
  // The whole stem must be a number. "007" gives 7, but "03b" parses as 3 with `end` short of the
  // stem's end, so the number stays 0.
  if (error == std::errc() && end == stem.data() + stem.size()) placement.number = number;
  return placement;
}

Report solve(const game::LevelDataScriptable& level, const Placement& placement,
             const Limits& limits) {
  const model::Board board(level, placement);
  Report report{.name = level.name, .placement = placement};
  const Graph graph(board, board.start, limits);
  // The search results go straight into the report; `brokenRules` is filled separately below, and
  // `ok()` needs both.
  graph.analyse(report);
  report.brokenRules = brokenRules(level, placement, board);
  return report;
}

Report solveFile(const std::string& path, const Limits& limits) {
  return solve(game::loadLevelFile(path), placementOf(path), limits);
}

std::vector<Snapshot> replay(const game::LevelDataScriptable& level, const std::vector<Move>& moves,
                             const Placement& placement) {
  const model::Board board(level, placement);
  model::Position position = board.start;
  // The starting position comes first, so n accepted drags give n + 1 snapshots, and a shorter
  // list tells the caller which drag was refused.
  std::vector<Snapshot> shots{board.snapshot(position)};
  for (const Move move : moves) {
    const std::vector<Move> allowed = board.moves(position);
    // Checked before playing, so `play` is handed only moves that the board itself offers in this
    // position.
    if (std::ranges::find(allowed, move) == allowed.end()) break;
    position = board.play(position, move);
    shots.push_back(board.snapshot(position));
  }
  return shots;
}

std::string describe(const Report& report) {
  std::vector<std::string> parts;
  if (!report.complete)
    parts.push_back(fmt::format("search stopped at {} positions", report.states));
  if (report.winnable) {
    parts.push_back(
        fmt::format("wins in {}: {}", report.solution.size(), movesText(report.solution)));
  } else {
    parts.push_back("cannot be won");
  }
  if (report.strands) {
    // Stranding with no moves listed means the starting position is already stranded.
    const std::string when = report.strandingMoves.empty()
                                 ? "from the start"
                                 : fmt::format("after {}", movesText(report.strandingMoves));
    parts.push_back(fmt::format("strands {}: {}", when, report.strandReason));
  }
  // The rate is a fraction, so 0.125 prints as 12.5%.
  parts.push_back(fmt::format("random play wins {:.1f}%", 100 * report.randomWinRate));
  parts.push_back(report.habitWins ? "the pick-ups-first habit wins"
                                   : "beats the pick-ups-first habit");
  parts.push_back(fmt::format("{} positions", report.states));
  for (const std::string& rule : report.brokenRules) parts.push_back(rule);

  // The name and verdict are padded to 10 and 5 characters, so the details line up from one level
  // to the next unless a name is longer.
  std::string line = fmt::format("{:<10} {:<5}", report.name, report.ok() ? "ok" : "FAIL");
  for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? "; " : " ") + parts[i];
  return line;
}

nlohmann::ordered_json toJson(const Move& move) { return {move.tower, move.floor}; }

nlohmann::ordered_json toJson(const std::vector<Move>& moves) {
  // Made an array explicitly, because a default JSON value is null and an empty list would
  // otherwise print as `null` instead of `[]`.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Move m : moves) list.push_back(toJson(m));
  return list;
}

// The ordered JSON type keeps the keys in the order written here.
nlohmann::ordered_json toJson(const Report& report) {
  return {{"name", report.name},
          {"list", listName(report.placement.list)},
          {"number", report.placement.number},
          {"ok", report.ok()},
          {"complete", report.complete},
          {"states", report.states},
          {"winnable", report.winnable},
          {"solution", toJson(report.solution)},
          {"strands", report.strands},
          {"strandingMoves", toJson(report.strandingMoves)},
          {"strandReason", report.strandReason},
          {"randomWinRate", report.randomWinRate},
          {"habitWins", report.habitWins},
          {"habitMoves", toJson(report.habitMoves)},
          {"brokenRules", report.brokenRules}};
}

// Walks every slot once, collecting the distinct ids and building the layout text side by side.
Contents contentsOf(const game::LevelDataScriptable& level) {
  Contents contents{.goal = level.typeLevelTargetWin,
                    .towerType = level.towerType,
                    .adPlayPanel = level.isShowPopupAds};
  nlohmann::ordered_json layout = nlohmann::ordered_json::array();
  for (const game::TowerData& tower : level.towerDatas) {
    // This reference, and `slots` below, point into the growing arrays. They hold because nothing
    // is added to an outer array while its inner one is being filled.
    auto& floors = layout.emplace_back(nlohmann::ordered_json::array());
    for (const game::FloorData& floor : tower.floorDatas) {
      if (!floor.isShowStart) contents.hiddenFloors = true;
      auto& slots = floors.emplace_back(nlohmann::ordered_json::array());
      // Each floor's entry opens with its visibility, so a hidden floor and a shown one with the
      // same objects give different layouts.
      slots.push_back(floor.isShowStart);
      for (const game::FloorPosData& slot : floor.floorPosDatas) {
        const game::PosDataObject& o = slot.posDataObject;
        // Noted before the switch, so types without an id list of their own are still recorded.
        note(contents.objectTypes, o.objectType);
        switch (o.objectType) {
          case ObjectType::EnemyCharacter:
          case ObjectType::GIANT_BOSS:
            note(contents.enemies, o.enemyCharacterId);
            break;
          case ObjectType::WeaponsItem:
          case ObjectType::WeaponsItemReward:
            note(contents.weapons, o.weaponsId);
            break;
          case ObjectType::BuffItem:
            note(contents.items, o.buffItemId);
            if (o.buffItemId == BuffItemId::KeyBox) contents.keyBox = true;
            break;
          case ObjectType::ObstacleObject:
            note(contents.obstacles, o.obstacleObjectId);
            break;
          default:
            break;
        }
        // Looks do not count: which enemy or weapon it is, or the tower set.
        const bool isKey =
            o.objectType == ObjectType::BuffItem &&
            (o.buffItemId == BuffItemId::GateKey || o.buffItemId == BuffItemId::GateObject ||
             o.buffItemId == BuffItemId::KeyBox);
        // Only a key's id goes in; any other item leaves it blank, so swapping one non-key item
        // for another with the same prefix and value keeps the layout equal.
        slots.push_back({engine::enumName(slot.posType), engine::enumName(o.objectType),
                         isKey ? engine::enumName(o.buffItemId) : "", o.prefixChar, o.value});
      }
    }
  }
  // The goal leads the text, so identical towers with different goals do not count as the same
  // layout.
  contents.layout = fmt::format("{} {}", engine::enumName(level.typeLevelTargetWin), layout.dump());
  return contents;
}

}  // namespace solver
