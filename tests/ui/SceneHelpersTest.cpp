/*
 * Checks the small helpers that react to touches or to the camera: world buttons, drag surfaces,
 * year pickers and billboards. The fixture builds the object under test on the shell's canvas and
 * sends it presses, moves and releases in screen pixels. Results are read from transforms once
 * enough frames have passed, because the pickers glide to rest.
 */
#include "ui/ShellFixture.h"
#include "ui/helpers/BillBoard.h"
#include "ui/helpers/ButtonObject.h"
#include "ui/helpers/DragHandlers.h"
#include "ui/helpers/YearPicker.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr Vec2 kMiddle{270, 480};

struct SceneHelpersTest : ShellFixture {
  void dragBy(Vec2 pixels) {
    press(kMiddle);
    move(kMiddle + pixels);
    release();
  }

  template <class Handler>
  Handler& dragSurface() {
    const Node surface = Node(canvas).child("Surface");
    surface.add<Rect>(RectDef::filling());
    surface.add<EventTrigger>();
    Handler& handler = surface.add<Handler>();
    frames();
    return handler;
  }

  /// Five years, 100 apart along `step`, starting on the second.
  template <class Picker>
  Ref<Picker> picker(Vec2 step) {
    // The step is captured by value, and the builder wires up the picker's fields while the object
    // is being made, before a frame has run.
    const auto builder = [step](Node root) {
      Picker& made = root.add<Picker>();
      made.yearsCenter = root.add<Rect>();
      const Node panel = root.child("Years");
      made.yearsScrollingPanel = panel.add<Rect>(RectDef{.size = {1200, 1200}});
      for (const float i : {0, 1, 2, 3, 4}) {
        panel.child("Year").add<Rect>(RectDef{.position = step * i, .size = {80, 80}});
      }
      made.coefficient = 0.003f;
      made.minCoefficient = 0.5f;
      made.starElement = 1;
    };
    return instantiate({"Picker", builder}, canvas)->template get<Picker>();
  }

  /// The element that has come to rest on the mark, or -1.
  int resting(const YearPicker& years) {
    // A second lets the snapping finish, so a picker that stops between two years is reported as
    // -1.
    run(1);
    for (const ObjectRef year : years.yearsButtons) {
      const float gap = glm::distance(year->position(), years.yearsCenter->object().position());
      if (gap < 0.01f) return year->siblingIndex();
    }
    return -1;
  }
};

TEST_F(SceneHelpersTest, AWorldButtonClicksOnlyWhenPressedAndReleasedOnItself) {
  int clicks = 0;
  build([&](Node node) {
    node.at(0, 0, 5).add<Collider>(Vec3(1));
    node.add<ButtonObject>().onClick.add([&] { ++clicks; });
  });
  tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  // From here on no tap may count: released off the button, pressed off it, raycasts switched off,
  // and lastly a collider at depth 3 in front of the button at 5.
  dragBy({200, 0});
  press({10, 10});
  move(kMiddle);
  release();
  shell->setNotRaycastItem(true);
  tap(kMiddle);
  shell->setNotRaycastItem(false);
  build([](Node node) { node.at(0, 0, 3).add<Collider>(Vec3(1)); });
  tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneHelpersTest, ADragPansTheRigUnlessThatWouldLeaveTheMap) {
  const ObjectRef rig = Node(Object::create("Rig")).at(0, 4);
  dragSurface<MovePosCityMode>().cameraTransform = rig;
  shell->rateScreenToCamera = 0.02f;
  dragBy({100, 100});  // straight along x, by 141.4 * 0.06
  // The expected place is three quarters of the way from (0, 4) to (8.485, 0): 0.75 * 8.485 =
  // 6.364 and 0.25 * 4 = 1.
  EXPECT_LT(glm::distance(rig->position(), Vec3(6.364f, 1, 0)), 0.01f);
  // A drag that would leave the map is dropped whole; the rig does not go up to the edge.
  dragBy({110, 110});
  EXPECT_LT(glm::distance(rig->position(), Vec3(6.364f, 1, 0)), 0.01f);
}

TEST_F(SceneHelpersTest, DragsTurnTheModelAndAddUp) {
  const ObjectRef model = Node(Object::create("Model")).rotated(30);
  dragSurface<RotateTrigger>().dinoTransform = model;
  dragBy({100, 40});
  dragBy({250, 0});
  // 290 is -70, a fifth of a degree for each of the 350 pixels dragged sideways. The 40 pixels of
  // height add nothing.
  EXPECT_LT(glm::distance(model->localEulerAngles(), Vec3(0, 290, 0)), 0.01f);
}

TEST_F(SceneHelpersTest, TheHorizontalPickerSnapsAfterADragAndStopsAtItsEnds) {
  const auto years = picker<ScrollingHorizontalUI>({100, 0});
  EXPECT_EQ(resting(*years), 1);
  // 170 pixels are 1.7 steps of 100, so the picker goes from 1 to 2.7 and snaps to 3. The sideways
  // picker ignores the 60.
  dragBy({-170, 60});
  EXPECT_EQ(resting(*years), 3);
  // Scale falls with the distance from the mark: 1 - 100 * 0.003 = 0.7. At 300 away it would be
  // 0.1, so the minimum of 0.5 applies.
  EXPECT_NEAR(years->yearsButtons[2]->localScale().x, 0.7f, 0.01f);
  EXPECT_EQ(years->yearsButtons[0]->localScale().x, 0.5f);
  // From 3 the first step reaches the end at 4 and the other two do nothing, so one step down
  // gives 3 again.
  for (int i = 0; i < 3; ++i) years->YearsScrollUp();
  years->YearsScrollDown();
  EXPECT_EQ(resting(*years), 3);
}

TEST_F(SceneHelpersTest, TheVerticalPickerGoesToTheYearThatIsSet) {
  const auto years = picker<ScrollingVerticalUI>({0, -100});
  frames();
  dragBy({0, -300});
  EXPECT_EQ(resting(*years), 0);
  years->yearsSet = 4;
  years->SetDate();
  EXPECT_EQ(resting(*years), 4);
}

TEST_F(SceneHelpersTest, ABillboardTurnsWithTheCameraWhileThereIsOne) {
  const Ref<BillBoard> board = spawn<BillBoard>();
  for (const float angle : {40, 80}) {
    camera->object().setEulerAngles({0, angle, 0});
    frames();
    EXPECT_NEAR(board->object().eulerAngles().y, 40, 0.01f);
    // The second round turns the camera to 80 with its component off, so the board has to stay at
    // 40.
    camera->setEnabled(false);
  }
}

}  // namespace
}  // namespace game
