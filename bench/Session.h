#pragma once

#include "app/Driver.h"
#include "app/TempFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// One launch of the game on the driver, on a save of its own, with the steps a player takes to
/// reach what is measured. A step that cannot be taken throws.
class Session final {
 public:
  /// Stands for the busiest board the loader takes: eight towers of enemies and bonuses, four
  /// floors high and five in the last.
  static constexpr const char* crowdedLevel = "crowded";

  struct Def {
    /// Played as every campaign level: `crowdedLevel` or a file of the built assets.
    std::string level;
    bool draws = false;
  };

  explicit Session(const Def& def);

  /// The driver's options for such a launch, with its files in `folder`.
  static std::vector<std::string> arguments(const Def& def, const std::filesystem::path& folder);

  /// From the launch past the opening ad and the daily reward to the menu, at rest.
  void toMenu();
  /// On from the menu into the level, until it takes input.
  void toLevel();
  /// Drags the hero onto the first floor of the next tower and lets go.
  void startFight();

  void tap(const std::string& button);
  void settle() { driver_->execute("settle"); }
  void run(double seconds);
  bool takesInput() const;

  app::Driver& driver() { return *driver_; }

 private:
  bool isOpen(const std::string& panel) const;
  bool canTap(const std::string& button) const;
  void runUntil(const std::function<bool()>& condition, const std::string& what);

  app::TempFolder folder_;
  std::optional<app::Driver> driver_;
};

}  // namespace bench
