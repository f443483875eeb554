#pragma once

#include "data/Prelude.h"

#include <span>
#include <vector>

namespace game {

/// Draws the outcomes of the wheel, the roulette and the chests.
class NumberListController final : public Component {
 public:
  static inline Ref<NumberListController> instance;

  /// The pool that weighted picks draw from: 0 to 49,999, shuffled. Empty until it is built.
  std::vector<int> randomNumber;

  void setRandomNumber();
  /// An index into `weights`, each about as likely as its weight.
  int getRandomNumber(std::span<const int> weights);
  /// From 0 to `count` - 1; 0 for a count of 0.
  static int getRandomNumber(int count);

 private:
  void whenCreated() override;
  void whenStarted() override;
};

}  // namespace game
