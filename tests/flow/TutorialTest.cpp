/*
 * Checks that tutorial steps are shown, completed and saved in order. A step's number is both the
 * index of its tip under the panel and its place in the saved comma-separated list. The tests
 * complete steps, let time run so that the tutorial can react, and read the tips and the save.
 */
#include "support/EngineTest.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "flow/Tutorial.h"

namespace game {
namespace {

class TutorialTest : public support::EngineTest {
 protected:
  bool showsTip(int step) const { return tutorial->tutorialPanel->child(step)->isActive(); }

  // Declared before tutorial so that the save exists when the tutorial is built.
  Ref<SaveGame> save = spawn<SaveGame>();
  Ref<Tutorial> tutorial = build([](Node node) {
                             node.add<Tutorial>();
                             const Node panel = node.child("Panel");
                             for (int step = 0; step < 6; ++step) panel.child("Tip").hidden();
                           })->get<Tutorial>();
};

TEST_F(TutorialTest, StepsAreShownAndCompletedInOrder) {
  run(0.3f);
  EXPECT_TRUE(showsTip(0));
  tutorial->setTutorial(3);
  // Completing step 3 marks 0 to 3 as done. Those four digits and three commas are 7 characters,
  // and the rest of the default list stays.
  EXPECT_EQ(save->getKey<std::string>("Tutorial"),
            "1,1,1,1" + std::string(StaticVar::tutorialKey.substr(7)));
  run(0.3f);
  EXPECT_TRUE(showsTip(4));

  GameplayController game;
  // Step 4 is the current one, so completing 5 out of turn changes nothing.
  game.setTutorialIsCheckFirstTime(5);
  EXPECT_EQ(Tutorial::checkTutorial(""), 4);
  game.setTutorialIsCheckFirstTime(4);
  EXPECT_EQ(Tutorial::checkTutorial(""), 5);
  EXPECT_FALSE(showsTip(4));

  EXPECT_FALSE(save->checkKey("IsDoneTutorial"));
  tutorial->setTutorial(22);
  EXPECT_TRUE(save->checkKey("IsDoneTutorial"));
  EXPECT_EQ(tutorial->checkTutorial(), 1);
}

TEST_F(TutorialTest, AReturningPlayerIsPolledOnce) {
  save->setKey(0, "IsDoneTutorial");
  // The first entry is not 0 and counts as done; the second is 0 despite its space, so step 1 is
  // shown.
  save->setKey("x, 0,0", "Tutorial");
  run(0.3f);
  EXPECT_TRUE(showsTip(1));
  tutorial->setTutorial(1);
  run(1);
  EXPECT_FALSE(showsTip(2));
}

}  // namespace
}  // namespace game
