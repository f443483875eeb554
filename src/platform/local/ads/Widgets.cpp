/*
 * Builds the canvases, pictures, texts and buttons of the local services. overlay() makes the root
 * canvas and passes it to the caller's build function, which fills it with the other helpers.
 * These build on one another: cover() and plate() start from picture(), and title() from words().
 */
#include "platform/local/ads/Widgets.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventTrigger.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/draw/Image.h"
#include "engine/scene/Prefab.h"

namespace platform::widgets {

using namespace engine;

namespace {

// Fits the tighter side, so the reference area is never cropped. With a reference of 540 × 960, a
// 1920 × 1080 screen compares 1843200 > 583200 and matches the height; a 1080 × 2400 one compares
// 1036800 < 1296000 and matches the width.
void keepWholeReferenceInView(Canvas& canvas) {
  const bool isWider =
      Screen::size().x * canvas.referenceSize.y > Screen::size().y * canvas.referenceSize.x;
  canvas.matchWidthOrHeight = isWider ? 1 : 0;
}

}  // namespace

ObjectRef overlay(std::string name, int sortingOrder, std::function<void(Node)> build) {
  const auto buildCanvas = [&](Node root) {
    Canvas& canvas = root.add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Fitted once by hand, as the event reports only later changes of size.
    keepWholeReferenceInView(canvas);
    Screen::resized().add(canvas, [&canvas] { keepWholeReferenceInView(canvas); });
    build(root);
  };
  const ObjectRef root = instantiate({std::move(name), buildCanvas});
  root->makePersistent();
  return root;
}

Node picture(Node parent, std::string_view name, RectDef rect, Color tint) {
  const Node node = parent.child("Picture");
  node.add<Rect>(rect);
  // Without a name the Image gets no picture and shows just the tint.
  Image& image = name.empty() ? node.add<Image>() : node.add<Image>(name);
  image.color = tint;
  return node;
}

Node cover(Node parent, std::string_view name, Color tint) {
  const Node node = picture(parent, name, RectDef::filling(), tint);
  node.find<Image>().blocksPointer = true;
  return node;
}

Text& words(Node parent, std::string text, RectDef rect, float size, Color color) {
  const Node node = parent.child("Words");
  node.add<Rect>(rect);
  Text& view = node.add<Text>(std::move(text), size);
  view.color = color;
  return view;
}

Text& title(Node parent, std::string text, RectDef rect, float size) {
  Text& view = words(parent, std::move(text), rect, size, {});
  view.outlineColor = ink;
  view.outlineWidth = 0.12f;
  view.shadowDrop = 0.06f;
  return view;
}

Node plate(Node parent, std::string text, RectDef rect, Color color) {
  const Node node = picture(parent, "ads/parts/button", rect, color);
  // The label scales with the plate: one of 192 × 76 gets a text box 172 wide and letters of about
  // 32, raised by 4.
  title(node, std::move(text), at(0, 4, rect.size.x - 20, rect.size.y), rect.size.y * 0.42f);
  return node;
}

Node testAdTag(Node parent, Vec2 position, Vec2 anchor) {
  const Node tag =
      picture(parent, "ads/parts/tag", at(position.x, position.y, 72, 24, anchor), gold);
  words(tag, "Test ad", RectDef::filling(), 16);
  return tag;
}

void makeButton(Node node, std::string name, Action onClick) {
  node.add<Button>(std::move(name)).onClick.add(std::move(onClick));
}

void onAdClick(Node node, Action clicked) {
  // Reuses a trigger the node already has. All its release handlers are cleared, so registering a
  // view twice does not count one tap twice.
  Ref<EventTrigger> trigger = node->get<EventTrigger>();
  if (!trigger) trigger = node.add<EventTrigger>();
  trigger->onRelease.clear();
  trigger->onRelease.add([view = node.ref(), clicked](const PointerEvent& event) {
    // Tested where the pointer is let go, so sliding off the ad cancels the click, and so does
    // anything lying over it at that point.
    const ObjectRef under = Canvas::hitTest(event.position);
    if (!under || !under->isInside(*view)) return;
    Log::info("A test ad was clicked; it leads nowhere");
    clicked();
  });
}

}  // namespace platform::widgets
