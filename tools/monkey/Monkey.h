#pragma once

#include "app/Driver.h"
#include "app/TempFolder.h"
#include "engine/core/Random.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace monkey {

struct Tally {
  double seconds = 0;  // of game time
  long commands = 0;
  int launches = 0;
  int wins = 0;
  int losses = 0;
  int ads = 0;
};

/// Plays the whole game at random, as a careless player with a flaky phone would, and checks after
/// every step that nothing is broken. The same seed plays the same game.
class Monkey final {
 public:
  /// `options` go after the monkey's own at every launch, so they can override them.
  explicit Monkey(std::uint64_t seed, std::vector<std::string> options = {})
      : dice_(seed), options_(std::move(options)) {}

  /// Throws at the first thing that is wrong.
  void play(double seconds);
  /// Launches, or quits and launches again on the same save.
  void relaunch();
  /// One thing that a player does, then the checks.
  void act();

  const Tally& tally() const { return tally_; }
  /// The current launch: its options, then its latest commands.
  const std::deque<std::string>& script() const { return script_; }
  std::optional<app::Driver> driver;
  /// Leaves relaunching to the caller.
  bool staysLaunched = false;

 private:
  void tap();
  void doubleTap();
  void drag();
  void scribble();
  void idle();
  void leaveAndReturn();
  void changeNetwork();
  void changeAds();
  void pressKey();
  void insistOnATurn();

  void command(const std::string& line);
  void check();
  bool canAct() const;
  bool chance(int percent) { return dice_.range(0, 100) < percent; }
  template <class List>
  auto pick(const List& list) {
    return *(std::begin(list) + dice_.range(0, static_cast<int>(std::size(list))));
  }

  engine::RandomStream dice_;
  std::vector<std::string> options_;
  app::TempFolder folder_;
  std::int64_t date_ = 1769860800;
  Tally tally_;
  std::deque<std::string> script_;
  // What each balance may not fall below in this launch; nothing for one that is not checked.
  std::map<std::string, std::optional<std::int64_t>> floors_;
  std::string lastOutcome_;
  bool wasAdUp_ = false;
};

}  // namespace monkey
