/*
 * Builds a row of tabs and switches between their contents. Each tab is a pressable box with two
 * looks stacked in it, and opening one sets the looks and the content of all tabs in a single
 * pass, so exactly one is open afterwards. The looks are found by child index, which ties openTab
 * to the order in which addLooks creates them.
 */
#include "scenes/meta/Tabs.h"

#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

// Child indices inside a tab. They must match the order of creation in addLooks.
constexpr int kClosedLook = 0;
constexpr int kOpenLook = 1;
/// The tabs keep off the sheet's round corners.
constexpr float kInset = 18;
/// An open tab reaches over the sheet's outline, and so joins it.
constexpr float kOverlap = 5;

void openTab(const Object& row, const std::vector<TabDef>& tabs, int opened) {
  for (int i = 0; i < row.childCount(); ++i) {
    row.child(i)->child(kClosedLook)->setActive(i != opened);
    row.child(i)->child(kOpenLook)->setActive(i == opened);
    tabs[i].content->setActive(i == opened);
  }
}

void addLooks(Node tab, const std::string& caption) {
  // Eight lower than the tab and moved down by four: the bottom edge stays in place while the top
  // drops by 8, so a closed tab looks shorter than the open one.
  const RectDef lower{.position = {0, -4}, .size = {0, -8}, .stretch = {1, 1}};
  kit::label(kit::picture(tab, "ui/frame/tab", lower), caption,
             {.rect = RectDef::filling(8), .size = 24, .color = palette::lilac});
  kit::print(kit::picture(tab, "ui/frame/tabOpen"), caption, {.rect = RectDef::filling(8)});
  // Comes after both looks, so that their indices stay 0 and 1.
  kit::redDot(tab).at(tab.find<Rect>().max().x - 10, kTabHeight / 2 - 10);
}

}  // namespace

Node addTabs(Node sheet, const std::vector<TabDef>& tabs) {
  const float width = sheet.find<Rect>().size().x - 2 * kInset;
  // A sheet 528 wide leaves 492 between the insets; four tabs then get 123 each, with the first
  // centred at 61.5.
  const float pitch = width / static_cast<float>(tabs.size());
  const Node row = kit::box(sheet, "Tabs",
                            kit::at(0, kTabHeight / 2 - kOverlap, width, kTabHeight, Anchor::top));
  for (int i = 0; i < std::ssize(tabs); ++i) {
    const float x = (static_cast<float>(i) + 0.5f) * pitch;
    const Node tab = kit::box(row, "Tab", kit::at(x, 0, pitch, kTabHeight, Anchor::left));
    addLooks(tab, tabs[i].caption);
    // Takes its own copy of the definitions, since the caller's vector may be a temporary.
    const auto open = [row, tabs, i] { openTab(*row.ref(), tabs, i); };
    kit::pressable(tab, "open:" + tabs[i].content->name, open, false);
  }
  // Brings looks and contents into agreement before the first tap; until then nothing here has
  // hidden any of them.
  openTab(*row.ref(), tabs, 0);
  return row;
}

}  // namespace scenes
