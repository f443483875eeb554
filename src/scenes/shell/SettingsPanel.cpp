/*
 * Builds the settings popup: three rows that switch sound, music and vibration, and two links
 * below them. Each press calls a UIController method, and no setting is kept or read here. The
 * panel is handed to the shell at the end.
 */
#include "scenes/kit/Kit.h"
#include "scenes/shell/ShellPanels.h"
#include "ui/UIController.h"

namespace scenes {
namespace {

using game::UIController;

// What sets one row apart from the next. The operation is a pointer to a UIController method,
// which addToggle binds to the shell.
struct Toggle {
  const char* name;
  void (UIController::*operation)();
  const char* caption;
  const char* glyph;
};

/// The whole row is the button. Its children are its caption, the off mark and the on mark.
void addToggle(Node window, float y, UIController& shell, const Toggle& toggle) {
  const Node row = kit::picture(window, "ui/frame/well", kit::at(0, y, 380, 78, Anchor::top));
  kit::pressable(row, toggle.name, kit::call(shell, toggle.operation), false);

  // Glyph and text share a box, so the marks remain children 1 and 2 of the row whatever the
  // caption holds.
  const Node caption = kit::box(row, "Caption");
  kit::icon(caption, toggle.glyph, {42, 0}, 48, Anchor::left);
  kit::print(caption, toggle.caption,
             {.rect = kit::at(-22, -1, 170, 50), .size = 30, .align = Text::Align::Left});
  // Both marks lie on the same spot, so just one of them should be visible at a time. Neither is
  // hidden here.
  kit::icon(row, "ui/mark/switchOff", {-64, -1}, 0, Anchor::right);
  kit::icon(row, "ui/mark/switchOn", {-64, -1}, 0, Anchor::right);
}

void addLink(Node window, float x, std::string name, std::string text, Action open) {
  kit::button(window, {.name = std::move(name),
                       .rect = kit::at(x, 76, 182, 66, Anchor::bottom),
                       .tone = kit::Tone::Blue,
                       .text = std::move(text),
                       .onClick = std::move(open)});
}

}  // namespace

void addSettingsPanel(Node canvas, UIController& shell) {
  const auto [root, window] =
      kit::popup(canvas, {.name = "settingPanel", .title = "Settings", .size = {460, 480}});
  // Rows are 78 high and 90 apart, which leaves gaps of 12. A fourth at -388 would run into the
  // links.
  addToggle(window, -118, shell, {"setSound", &UIController::setSound, "Sound", "ui/glyph/sound"});
  addToggle(window, -208, shell, {"setMusic", &UIController::setMusic, "Music", "ui/glyph/music"});
  addToggle(window, -298, shell,
            {"setVibration", &UIController::setVibration, "Vibration", "ui/glyph/vibration"});
  addLink(window, -99, "openTerm", "Terms", kit::call(shell, &UIController::openTerm));
  addLink(window, 99, "openPolicy", "Privacy", kit::call(shell, &UIController::openPolicy));
  shell.settingPanel = root;
}

}  // namespace scenes
