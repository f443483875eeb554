/*
 * Expands the positions that drags can reach from a start into a graph, then measures play over
 * it. The constructor makes all the moves on the board; the const methods after it work from what
 * was stored and only ask the board about single positions. Facts about a position sit in parallel
 * vectors under one id, 0 being the start. From them come the shortest win, the first dead end,
 * the chance that random drags win and the outcome of one greedy habit. If the state limit stops
 * the search, the last ids have no edges, and the methods allow for that.
 */
#include "solver/Search.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

namespace solver {
namespace {

using game::StaticKeyEnum::BuffItemId;
using game::StaticKeyEnum::ObjectType;
using model::Board;
using model::Entry;
using model::Position;

/// Solves x = A x + b over one strongly connected group of positions, by elimination. The group
/// can be left, so the system has one solution.
std::vector<double> solveGroup(std::vector<std::vector<double>> a, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Turns A into I - A in place, so that the steps below solve (I - A) x = b.
    for (std::size_t j = 0; j < n; ++j) a[i][j] = (i == j ? 1.0 : 0.0) - a[i][j];
  }
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < n; ++row) {
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
    }
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    // A group that never leads out has no single solution: two positions that lead only to each
    // other give the rows (1, -1) and (-1, 1), and clearing the first column turns the second row
    // into (0, 0). Zeros then say that such play never wins.
    if (std::abs(a[col][col]) < 1e-12) return std::vector<double>(n, 0.0);
    // Clears the column above the diagonal as well as below it, so one division for each row
    // finishes the solution.
    for (std::size_t row = 0; row < n; ++row) {
      if (row == col || a[row][col] == 0) continue;
      const double factor = a[row][col] / a[col][col];
      for (std::size_t k = col; k < n; ++k) a[row][k] -= factor * a[col][k];
      b[row] -= factor * b[col];
    }
  }
  for (std::size_t i = 0; i < n; ++i) b[i] /= a[i][i];
  return b;
}

}  // namespace

// `keys_` doubles as the breadth-first queue: it grows while the loop walks it, so ids follow the
// order of discovery. Each position is made canonical before it is added, which lets orders of
// moves that differ only in forgotten details share an id.
Graph::Graph(const Board& board, const Position& start, const Limits& limits) : board_(board) {
  add(board.canonical(start));
  for (std::size_t next = 0; next < keys_.size(); ++next) {
    // Tested before a position is expanded, so the size can pass the limit by what the last
    // expansion added. Positions from `next` on stay known but unexpanded.
    if (keys_.size() > limits.maxStates) {
      complete_ = false;
      break;
    }
    const Position position = Position::fromKey(*keys_[next]);
    // Collected apart from `edges_`, because `add` appends to that vector and may move its
    // storage.
    std::vector<Edge> out;
    for (const Move move : board.moves(position)) {
      const Position after = board.play(position, move);
      out.push_back({move, add(board.canonical(after)), board.lightsUp(position, move)});
    }
    edges_[next] = std::move(out);
    expanded_.push_back(true);
  }
  expanded_.resize(keys_.size(), false);
}

std::size_t Graph::add(const Position& p) {
  // The current size is the next free id, and it is stored only if the key is new. `keys_` can
  // point at the map's own keys because an unordered_map does not move its elements when it
  // rehashes.
  const auto [place, fresh] = ids_.try_emplace(p.key(), keys_.size());
  if (fresh) {
    keys_.push_back(&place->first);
    edges_.emplace_back();
    results_.push_back(p.result);
    onScreen_.push_back(p.result != Result::Playing || board_.heroOnScreen(p));
  }
  return place->second;
}

// Results are recorded on discovery, so a win counts even if its position was never expanded.
// After a search cut short, false means only that no win was found.
bool Graph::canWin() const { return std::ranges::find(results_, Result::Won) != results_.end(); }

Position Graph::position(std::size_t id) const { return Position::fromKey(*keys_[id]); }

// Needs the vectors that `shortestPaths` filled. The start has no parent, so id 0 gives an empty
// list.
std::vector<Move> Graph::pathTo(const std::vector<std::size_t>& parent,
                                const std::vector<Move>& via, std::size_t id) const {
  std::vector<Move> moves;
  for (; id != 0; id = parent[id]) moves.push_back(via[id]);
  std::ranges::reverse(moves);
  return moves;
}

void Graph::shortestPaths(std::vector<std::size_t>& parent, std::vector<Move>& via,
                          std::vector<bool>& seen) const {
  parent.assign(size(), 0);
  via.assign(size(), {});
  seen.assign(size(), false);
  std::deque<std::size_t> queue{0};
  seen[0] = true;
  while (!queue.empty()) {
    const std::size_t id = queue.front();
    queue.pop_front();
    for (const Edge& edge : edges_[id]) {
      if (seen[edge.to]) continue;
      // Marked when queued, not when taken out, so a later and no shorter route cannot replace the
      // parent.
      seen[edge.to] = true;
      parent[edge.to] = id;
      via[edge.to] = edge.move;
      queue.push_back(edge.to);
    }
  }
}

void Graph::analyse(Report& report) const {
  report.states = size();
  report.complete = complete_;

  std::vector<std::size_t> parent;
  std::vector<Move> via;
  std::vector<bool> seen;
  shortestPaths(parent, via, seen);

  // Which positions can still end, won or lost, by walking the moves backwards from every end.
  std::vector<std::vector<std::size_t>> back(size());
  for (std::size_t id = 0; id < size(); ++id) {
    for (const Edge& edge : edges_[id]) back[edge.to].push_back(id);
  }
  std::vector<bool> canEnd(size(), false);
  std::deque<std::size_t> queue;
  for (std::size_t id = 0; id < size(); ++id) {
    if (results_[id] == Result::Won || results_[id] == Result::Lost) {
      canEnd[id] = true;
      queue.push_back(id);
    }
  }
  while (!queue.empty()) {
    const std::size_t id = queue.front();
    queue.pop_front();
    for (const std::size_t from : back[id]) {
      if (!canEnd[from]) {
        canEnd[from] = true;
        queue.push_back(from);
      }
    }
  }

  // Positions come in the order a breadth-first search finds them, so the first of a kind is
  // the one the fewest drags reach.
  std::optional<std::size_t> won;
  std::optional<std::size_t> stranded;
  for (std::size_t id = 0; id < size(); ++id) {
    if (!won && results_[id] == Result::Won) won = id;
    // Passes over won and lost positions, and over everything once a dead end is known. No reason
    // outranks another: the lowest id decides which one is reported.
    if (stranded || (results_[id] != Result::Playing && results_[id] != Result::Hangs)) continue;
    if (results_[id] == Result::Hangs) {
      stranded = id;
      report.strandReason = "the hero attacks on his own for ever";
    } else if (!onScreen_[id]) {
      stranded = id;
      report.strandReason = "the hero is left off screen";
    } else if (complete_ && !canEnd[id]) {
      // Only a full search knows that nothing can follow.
      stranded = id;
      report.strandReason = "the level can be neither won nor lost";
    }
  }
  report.winnable = won.has_value();
  if (won) report.solution = pathTo(parent, via, *won);
  report.strands = stranded.has_value();
  if (stranded) report.strandingMoves = pathTo(parent, via, *stranded);

  report.randomWinRate = randomWinRate();
  habit(report);
}

// A target appears once for each drag that leads to it, which sets its weight: if two of three lit
// drags reach the same position, it is drawn with chance 2/3.
std::vector<std::size_t> Graph::randomMoves(std::size_t id) const {
  std::vector<std::size_t> lit;
  for (const Edge& edge : edges_[id]) {
    if (edge.lightsUp) lit.push_back(edge.to);
  }
  if (!lit.empty()) return lit;
  for (const Edge& edge : edges_[id]) lit.push_back(edge.to);
  return lit;
}

double Graph::randomWinRate() const {
  // Strongly connected groups of the positions that careless play reaches, found depth first;
  // each group is finished after every group it leads to, so it can be solved at once.
  constexpr std::size_t unseen = SIZE_MAX;
  const std::size_t n = size();
  std::vector<std::size_t> index(n, unseen), low(n, 0);
  std::vector<bool> onStack(n, false);
  std::vector<double> chance(n, 0.0);
  std::vector<std::size_t> stack;
  std::size_t counter = 0;

  struct Frame {
    std::size_t id;
    std::vector<std::size_t> next;
    std::size_t at = 0;
  };
  std::vector<Frame> frames;
  const auto open = [&](std::size_t id) {
    index[id] = low[id] = counter++;
    stack.push_back(id);
    onStack[id] = true;
    frames.push_back({id, expanded_[id] ? randomMoves(id) : std::vector<std::size_t>{}});
  };
  open(0);
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.at < frame.next.size()) {
      const std::size_t to = frame.next[frame.at++];
      if (index[to] == unseen) {
        // `open` pushes onto `frames` and may move it, so `frame` must not be used after this
        // call.
        open(to);
      } else if (onStack[to]) {
        low[frame.id] = std::min(low[frame.id], index[to]);
      }
      continue;
    }
    const std::size_t id = frame.id;
    frames.pop_back();
    if (!frames.empty()) low[frames.back().id] = std::min(low[frames.back().id], low[id]);
    // A lower `low` means that an earlier position on the stack is in the same group, so this one
    // waits there until that group's first position is finished.
    if (low[id] != index[id]) continue;

    std::vector<std::size_t> group;
    std::size_t member;
    do {
      member = stack.back();
      stack.pop_back();
      onStack[member] = false;
      group.push_back(member);
    } while (member != id);
    solveChances(group, chance);
  }
  return chance[0];
}

// Sets up one equation for each member: moves inside the group go into A, and moves out add
// chances already solved to b. With three drags, one back to itself, one to a win and one to a
// loss, x = x/3 + 1/3, so x = 1/2.
void Graph::solveChances(const std::vector<std::size_t>& group, std::vector<double>& chance) const {
  std::unordered_map<std::size_t, std::size_t> place;
  for (std::size_t i = 0; i < group.size(); ++i) place[group[i]] = i;
  std::vector<std::vector<double>> a(group.size(), std::vector<double>(group.size(), 0.0));
  std::vector<double> b(group.size(), 0.0);
  for (std::size_t i = 0; i < group.size(); ++i) {
    const std::size_t id = group[i];
    // Comes before the test for unexpanded positions, so a win still counts as 1 where the search
    // stopped; other unexpanded positions count as 0.
    if (results_[id] == Result::Won) b[i] = 1;
    if (results_[id] != Result::Playing || !expanded_[id]) continue;
    const std::vector<std::size_t> next = randomMoves(id);
    const double share = next.empty() ? 0.0 : 1.0 / static_cast<double>(next.size());
    for (const std::size_t to : next) {
      if (const auto inside = place.find(to); inside != place.end()) {
        a[i][inside->second] += share;
      } else {
        b[i] += share * chance[to];
      }
    }
  }
  const std::vector<double> x = solveGroup(std::move(a), std::move(b));
  for (std::size_t i = 0; i < group.size(); ++i) chance[group[i]] = x[i];
}

namespace {

// A gate key counts as a pick-up here, unlike in the level rules' function of the same name.
bool isPickUp(ObjectType type, BuffItemId item) {
  switch (type) {
    case ObjectType::WeaponsItem:
    case ObjectType::WeaponsItemReward:
    case ObjectType::SeduceGirls:
    case ObjectType::TreasureBonus:
      return true;
    case ObjectType::BuffItem:
      return item != BuffItemId::GateObject;
    default:
      return false;
  }
}

}  // namespace

void Graph::habit(Report& report) const {
  std::vector<bool> visited(size(), false);
  std::size_t id = 0;
  // Coming back to a visited position ends the walk, since the same choice would repeat for ever;
  // the result is then still Playing and counts as no win.
  while (results_[id] == Result::Playing && expanded_[id] && !visited[id]) {
    visited[id] = true;
    const Position position = this->position(id);
    const Edge* choice = nullptr;
    int rank = 0;
    long long best = 0;
    // Lower ranks first: a pick-up, then the smallest enemy, then the smallest trap, then a floor
    // that lights up, then a floor where the hero stands alone, then his own floor.
    for (const Edge& edge : edges_[id]) {
      int r = 6;
      long long measure = 0;
      if (const std::optional<Entry> first = board_.firstToResolve(position, edge.move);
          first && edge.lightsUp) {
        const model::Thing& thing = board_.thing(*first);
        if (isPickUp(thing.type, thing.item)) {
          r = 1;
        } else if (thing.type == ObjectType::EnemyCharacter) {
          r = 2;
          measure = thing.value;
        } else if (thing.type == ObjectType::ObstacleObject) {
          r = 3;
          measure = thing.value;
        }
      } else if (edge.lightsUp) {
        r = 4;
      } else if (position.towers[edge.move.tower][edge.move.floor].entries.empty()) {
        r = 5;
      }
      if (board_.hero(position) == edge.move && r == 6) r = 5;
      // Within a rank the smaller value wins: of enemies worth 12 and 7, the 7 is taken. The
      // comparison is strict, so on a tie the earlier edge stays.
      if (!choice || r < rank || (r == rank && measure < best)) {
        choice = &edge;
        rank = r;
        best = measure;
      }
    }
    if (!choice) break;
    report.habitMoves.push_back(choice->move);
    id = choice->to;
  }
  report.habitWins = results_[id] == Result::Won;
}

}  // namespace solver
