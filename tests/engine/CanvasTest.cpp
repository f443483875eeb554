/*
 * Drives canvas layout and pointer handling through simulated frames on a screen of 540 by 960
 * pixels. Tests hang areas under the canvas in ui, feed presses, moves and releases through the
 * fixture, then compare positions, hit tests or recorded events with values worked out by hand
 * from the lower left corner. Named buttons append to clicks, which is not emptied within a test,
 * so a later expectation includes the earlier clicks.
 */
#include "support/EngineTest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventTrigger.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Screen.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public support::EngineTest {
 protected:
  /// In the pixels of the usual screen.
  static Node area(Node parent, Vec2 corner, Vec2 size = {100, 100}) {
    const Node node = parent.child("Area");
    // The empty anchor and pivot make corner the area's lower left point, measured from the lower
    // left of its parent.
    node.add<Rect>(RectDef{.anchor = {}, .position = corner, .size = size, .pivot = {}});
    return node;
  }

  Button& button(Node node, const std::string& name) {
    auto& added = node.add<Button>(name);
    // The listener keeps its own copy of name but reaches clicks through the fixture.
    added.onClick.add([this, name] { clicks.push_back(name); });
    return added;
  }

  static std::vector<std::string> reachable() {
    std::vector<std::string> names;
    for (const auto& each : Button::reachable()) names.push_back(each.button->name);
    return names;
  }

  float missBy(Node node, Vec2 expected) const {
    return glm::distance(camera->worldToScreen(node->position()), expected);
  }

  Ref<Camera> camera = spawn<Camera>();
  Node ui = build([](Node node) { node.add<Canvas>(); });
  std::vector<std::string> clicks;
};

TEST_F(CanvasTest, RectsFollowTheScreenAndTheCameraAndKeepTheirOffsets) {
  const Node panel = ui.child("Panel").hidden();
  const Rect& panelRect = panel.add<Rect>(RectDef::filling(10));
  const Node corner = panel.child("Corner");
  corner.add<Rect>(RectDef{.anchor = Anchor::topRight, .position = {-20, -30}});
  // The panel spans 10 to 530 by 10 to 950, so its top right corner plus (-20, -30) is (510, 920).
  EXPECT_LT(missBy(corner, {510, 920}), 0.01f);

  // A shift made by hand has to survive later layouts. Doubling the width gives a scale of 2 and a
  // canvas of 540 by 1260, so x becomes (530 - 20 + 5) * 2 = 1030 and y becomes (1250 - 30) * 2 =
  // 2440.
  corner->setLocalPosition(corner->localPosition() + Vec3(5, 0, 0));
  Screen::resize(1080, 2520);
  camera->object().setPosition({7, 3, -10});
  camera->orthographicSize = 9;
  frames();
  EXPECT_LT(glm::distance(panelRect.size(), Vec2(520, 1240)), 0.01f);
  EXPECT_LT(missBy(corner, {1030, 2440}), 0.01f);
  EXPECT_LT(glm::distance(Vec2(camera->screenToWorld({1030, 2440})), Vec2(corner->position())),
            0.01f);

  // At 1 the height alone sets the scale: the canvas is 960 units high again and the panel 960 - 2
  // * 10 = 940.
  ui->get<Canvas>()->matchWidthOrHeight = 1;
  frames();
  EXPECT_NEAR(panelRect.size().y, 940, 0.01f);
}

TEST_F(CanvasTest, AButtonClicksOnlyWhenPressedAndReleasedOverIt) {
  const Node node = area(ui, {100, 100});
  const Button& play = button(node, "play");
  press({101, 101});
  run(0.1f);
  EXPECT_EQ(play.sinking(), 1);
  // The press shows in sinking() while the node's own scale stays as it was.
  EXPECT_EQ(node->localScale(), Vec3(1));
  release();
  EXPECT_THAT(clicks, ElementsAre("play"));
  run(0.3f);
  EXPECT_EQ(play.sinking(), 0);

  // Each of these falls between a press and its release and has to cost the click. Destroying the
  // node must come last, since no button is left after it.
  const std::vector<Action> interruptions{[&] {
                                            move({300, 300});
                                          },
                                          [&] { app->setPaused(true), app->setPaused(false); },
                                          [&] { node->destroy(), frames(); }};
  for (const Action& interrupt : interruptions) {
    press({150, 150});
    interrupt();
    release();
  }
  EXPECT_EQ(clicks.size(), 1);
}

TEST_F(CanvasTest, WhateverIsOnTopTakesThePointer) {
  button(area(ui, {0, 0}), "half");
  button(area(ui, {100, 0}), "covered");
  button(area(ui, {0, 200}), "off").interactable = false;
  button(area(ui, {600, 0}), "outside");
  button(area(ui, {0, 400}).scaled(0), "flat");
  // Spans x from 35 to 335, which hides the centre of "half" but leaves its left strip free, and
  // hides "covered" entirely. Full transparency does not stop it from taking the pointer.
  const Node blocker = area(ui, {35, 0}, {300, 100});
  blocker.add<Image>("", Color{0, 0, 0, 0}).blocksPointer = true;
  // Lies over all the others, yet takes nothing because blocksPointer is not set on it.
  area(ui, {0, 0}, {540, 960}).add<Image>();

  ASSERT_THAT(reachable(), ElementsAre("half"));
  EXPECT_EQ(Canvas::hitTest({150, 50}), blocker.ref());
  // The taps land on the free strip of "half", on the blocker and on the button that is not
  // interactable, so one click is due. The assertion above guards the index.
  for (const Vec2& point : {Button::reachable()[0].screenPosition, Vec2(150, 50), Vec2(50, 250)})
    tap(point);
  EXPECT_THAT(clicks, ElementsAre("half"));

  blocker.add<CanvasGroup>().blocksPointer = false;
  EXPECT_THAT(reachable(), ElementsAre("half", "covered"));
}

TEST_F(CanvasTest, ATriggerKeepsADragThatLeavesIt) {
  auto& trigger = area(ui, {0, 0}).add<EventTrigger>();
  std::vector<Vec2> events;
  trigger.onPress.add([&](const PointerEvent& event) { events.push_back(event.position); });
  trigger.onDrag.add([&](const PointerEvent& event) { events.push_back(event.delta); });
  trigger.onRelease.add([&](const PointerEvent& event) { events.push_back(event.position); });
  press({50, 50});
  move({300, 60});
  // A frame in which the pointer rests must not add a drag event of zero length.
  frames();
  release();
  move({60, 60});
  EXPECT_THAT(events, ElementsAre(Vec2(50, 50), Vec2(250, 10), Vec2(300, 60)));
}

TEST_F(CanvasTest, AScrollViewDragsFlingsAndFollowsItsBar) {
  const Node window = area(ui, {0, 300}, {300, 300});
  auto& view = window.add<ScrollView>();
  const Node content = window.child("Content");
  // The content hangs from the window's top at 600 down to -100. That puts "first" at 320 to 420,
  // inside the window, and "last" at -100 to 0, below it. The scrolling range is 700 - 300 = 400.
  view.content =
      content.add<Rect>(RectDef{.anchor = Anchor::top, .size = {300, 700}, .pivot = Anchor::top});
  view.bar = ui.child("Bar").add<ScrollBar>();
  button(area(content, {0, 420}), "first");
  button(area(content, {0, 0}), "last");
  EXPECT_THAT(reachable(), ElementsAre("first"));

  press({50, 350});
  move({50, 450});
  // Dragging 100 of the 400 takes the bar from 1 to 0.75. Holding still before the release leaves
  // no speed for a fling, so the value stays there.
  run(0.5f);
  release();
  run(0.5f);
  EXPECT_NEAR(view.bar->value, 0.75f, 0.001f);
  EXPECT_THAT(clicks, IsEmpty());

  press({200, 310});
  // These three steps of 40 account for a bar value of 0.75 - 120 / 400 = 0.45. The fling after
  // the release has to cover the rest and stop at exactly 0.
  for (const float y : {350.f, 390.f, 430.f}) move({200, y});
  release();
  run(2);
  EXPECT_EQ(view.bar->value, 0);
  EXPECT_THAT(reachable(), ElementsAre("last"));

  view.bar->value = 1;
  frames();
  press({50, 350});
  // Four pixels are too few to turn the press into a drag, so the button still clicks.
  move({50, 354});
  release();
  EXPECT_THAT(clicks, ElementsAre("first"));
}

}  // namespace
}  // namespace engine
