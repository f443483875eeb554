/*
 * Feeds raw events into the input queue and checks what the game sees of them frame by frame.
 * Events that would hide one another are spread over several frames, and a covered game is shown
 * no new input, though it still learns that its own press has ended.
 */
#include "support/EngineTest.h"
#include "engine/core/Application.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"

namespace {

using namespace engine;
using InputTest = support::EngineTest;

TEST_F(InputTest, AFlickBetweenTwoFramesIsSeenAtBothItsEnds) {
  InputQueue& queue = service<InputQueue>();
  queue.press({10, 10});
  queue.move({50, 60});
  queue.release();
  queue.press({90, 90});
  queue.release();

  const Pointer& pointer = Input::pointer();
  // The first frame stops after the press, because taking the move as well would lose the place
  // where it began.
  frames();
  EXPECT_TRUE(pointer.pressed && pointer.held && pointer.position == Vec2(10, 10));
  // The move and the release fit together in one frame. The second press has to wait, or its
  // position would replace the end of the flick.
  frames();
  EXPECT_TRUE(pointer.released && !pointer.pressed && pointer.position == Vec2(50, 60));
  // Press and release at one spot share a frame: both are reported and held is already false.
  frames();
  EXPECT_TRUE(pointer.pressed && pointer.released && !pointer.held);
  frames();
  EXPECT_FALSE(pointer.pressed || pointer.released);
}

TEST_F(InputTest, ACoveredGameSeesOnlyTheEndOfItsOwnPress) {
  press({10, 10});
  Application::setCovered(true);
  // The game saw this press begin before it was covered, so it must see it end or it would stay
  // held.
  release();
  EXPECT_TRUE(Input::pointer().released);

  service<InputQueue>().keyDown('W');
  press({20, 20});
  EXPECT_FALSE(Input::pointer().pressed || Input::keyPressed('W'));
  Application::setCovered(false);
  // The press came while covered and was never shown, so its release must not appear either.
  release();
  EXPECT_FALSE(Input::pointer().released);
}

}  // namespace
