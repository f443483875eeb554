/*
 * Draws random indexes, weighted or plain. A weighted draw takes a random entry of a shuffled
 * pool, reduces it by the total weight and walks the running sum to an index. Plain draws leave
 * the pool alone.
 */
#include "data/NumberListController.h"

#include "data/StaticVar.h"
#include "engine/scene/Scenes.h"

#include <numeric>

namespace game {
namespace {

constexpr int kPoolSize = 50000;

}  // namespace

void NumberListController::whenCreated() {
  if (instance) return object().destroy();
  instance = this;
}

void NumberListController::whenStarted() {
  if (Scenes::activeName() == "Gameplay") return setRandomNumber();
  after(1, [this] { setRandomNumber(); });
}

void NumberListController::setRandomNumber() {
  randomNumber.resize(kPoolSize);
  std::iota(randomNumber.begin(), randomNumber.end(), 0);
  for (int i = kPoolSize - 1; i > 1; --i) {
    std::swap(randomNumber[i], randomNumber[Random::range(0, kPoolSize)]);
  }
}

int NumberListController::getRandomNumber(std::span<const int> weights) {
  // A draw can come before the delayed build in whenStarted, so the pool is built here if needed.
  if (randomNumber.empty()) setRandomNumber();
  const int total = StaticVar::totalArrayValue(weights);
  const int entry = randomNumber[Random::range(0, kPoolSize)];
  // A total of 0 would divide by zero. If all weights are 0, the loop finds nothing and the result
  // is 0.
  const int draw = total == 0 ? entry : entry % total;
  long long runningSum = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    runningSum += weights[i];
    // Weights 20, 30 and 50 with entry 12345 give draw 45. The running sums are 20 and then 50, so
    // index 1 is returned.
    if (draw < runningSum) return i;
  }
  return 0;
}

int NumberListController::getRandomNumber(int count) {
  return count == 0 ? 0 : Random::range(0, 100000) % count;
}

}  // namespace game
