#pragma once

#include "solver/Model.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace solver {

/// Every position that some order of drags reaches, and the drags between them. Position 0 is the
/// start, and positions are numbered in the order a breadth-first search finds them.
class Graph {
 public:
  Graph(const model::Board& board, const model::Position& start, const Limits& limits);

  bool canWin() const;

  /// Fills in everything a report says about play.
  void analyse(Report& report) const;

  std::size_t size() const { return keys_.size(); }
  model::Position position(std::size_t id) const;

 private:
  struct Edge {
    Move move;
    std::size_t to;
    bool lightsUp;
  };

  std::size_t add(const model::Position& position);
  void shortestPaths(std::vector<std::size_t>& parent, std::vector<Move>& via,
                     std::vector<bool>& seen) const;
  std::vector<Move> pathTo(const std::vector<std::size_t>& parent, const std::vector<Move>& via,
                           std::size_t id) const;
  /// Where careless play can go from a position, once for each drag it picks among.
  std::vector<std::size_t> randomMoves(std::size_t id) const;
  double randomWinRate() const;
  void solveChances(const std::vector<std::size_t>& group, std::vector<double>& chance) const;
  void habit(Report& report) const;

  const model::Board& board_;
  std::unordered_map<std::string, std::size_t> ids_;
  std::vector<const std::string*> keys_;
  std::vector<std::vector<Edge>> edges_;
  std::vector<Result> results_;
  std::vector<bool> onScreen_;
  std::vector<bool> expanded_;
  bool complete_ = true;
};

}  // namespace solver
