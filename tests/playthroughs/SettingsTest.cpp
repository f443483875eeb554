/*
 * Checks that settings take effect at once and survive a relaunch, and that the layout suits the
 * screen. Taps go through the real panels, and the outcome is read from the sound controller, the
 * stored preferences, the analytics events and the local device, which keeps the last link opened.
 * The layout test changes the platform and the screen size of the running game, then calls the
 * layout's two steps itself.
 */
#include "MetaFixture.h"
#include "level/LoadMapController.h"
#include "toolkit/ZepCommonConst.h"
#include "ui/SetupUIPlatform.h"
#include "ui/SoundController.h"
#include "ui/UIController.h"
#include "platform/local/LocalDevice.h"
#include "engine/core/Screen.h"
#include "engine/core/Services.h"

namespace game {
namespace {

using testing::ElementsAre;

class Settings : public support::MetaFixture {
 protected:
  static platform::LocalDevice& device() {
    // The cast isn't checked, so it relies on the tests running with the local device.
    return static_cast<platform::LocalDevice&>(service<platform::Device>());
  }
  static bool isMenuMusicOn() {
    return SoundController::instance->checkMusic(StaticVar::keyMusic::BGMenu);
  }
};

TEST_F(Settings, TogglesActAtOnceAndAreRemembered) {
  launchToMenu();
  waitUntil(isMenuMusicOn, "the music");
  tap("open:settingPanel");
  tap("setMusic");
  EXPECT_FALSE(isMenuMusicOn());
  play("tap setMusic");
  EXPECT_TRUE(isMenuMusicOn());
  EXPECT_THAT(events("setting_music"),
              ElementsAre(Json{{"value", "False"}}, Json{{"value", "True"}}));
  // Switched off once more, so that the relaunch has something other than the starting state to
  // remember.
  tap("setMusic");
  tap("openPolicy");
  EXPECT_EQ(device().lastLink, ZepToolKit::ZepCommonConst::get().PolicyLink);

  launchToMenu();
  // Gives the menu music time to start, as it would if the setting had been lost.
  wait(2);
  EXPECT_FALSE(isMenuMusicOn());
}

TEST_F(Settings, OnlyAnAcceptedRatePromptIsRemembered) {
  launchToMenu();
  // Refusing comes first: accepting stores the preference and opens a link, and both would still
  // be there in a later round.
  for (const bool accepts : {false, true}) {
    UIController::instance->ratePanel->setActive(true);
    tap(accepts ? "showRateGame" : "notRate");
    EXPECT_FALSE(isOpen("ratePanel"));
    EXPECT_EQ(state()["prefs"].contains("IsRateGame"), accepts);
    EXPECT_EQ(device().lastLink.empty(), !accepts);
    EXPECT_EQ(events(accepts ? "rate_submit" : "rate_notnow").size(), 1);
  }
}

TEST_F(Settings, TheLoweredLayoutNeedsATallIosScreen) {
  using platform::PlatformKind;
  struct Case {
    PlatformKind platform;
    int width, height;
    bool isLowered;
  };
  launchToMenu({}, remoteConfig({{"is_down_ui_ios", true}}));
  SetupUIPlatform& layout = *SetupUIPlatform::instance;
  // The height has to be more than about 2.04 times the width (2208 / 1080), and 2532 / 1170,
  // about 2.16, is enough. The lowered case comes first, so the other two also show that the
  // layout goes back.
  for (const Case& c :
       {Case{PlatformKind::IOS, 1170, 2532, true}, Case{PlatformKind::IOS, 1080, 2208, false},
        Case{PlatformKind::Android, 1170, 2532, false}}) {
    device().platformKind = c.platform;
    Screen::resize(c.width, c.height);
    // Both calls come after the platform and the size are set, since these decide the layout.
    layout.checkResolution();
    layout.setFHD_Plus();
    EXPECT_EQ(LoadMapController::instance->mapPos->position().y, c.isLowered ? -4.25f : -5.f);
    EXPECT_EQ(layout.bottomIngameFHD_Plus.at(0)->isActive(), c.isLowered);
    EXPECT_EQ(layout.buttonIngameFHD.at(0)->isActive(), !c.isLowered);
  }
}

}  // namespace
}  // namespace game
