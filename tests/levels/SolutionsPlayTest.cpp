#include "levels/PlayThrough.h"
#include "levels/ShippedLevels.h"

namespace {

class SolutionPlayTest : public support::PlayThroughTest,
                         public testing::WithParamInterface<std::string> {};

// The solver's winning drags, played through the real game, win there too, with the same board
// after every drag.
TEST_P(SolutionPlayTest, Wins) {
  const std::string& file = GetParam();
  const solver::Report report = solver::solveFile(file);
  ASSERT_TRUE(report.winnable) << solver::describe(report);
  open(file);
  playAndCompare(report.solution);
  EXPECT_EQ(modelResult(), solver::Result::Won);
}

INSTANTIATE_TEST_SUITE_P(Levels, SolutionPlayTest, testing::ValuesIn(support::shippedFiles()),
                         [](const auto& info) { return support::testNameOf(info.param); });

}  // namespace
