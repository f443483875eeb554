/*
 * Checks that sounds, music and vibration play when asked for and obey their settings and the
 * pause. Requests go through the shell or straight to the sound controller, which is then asked
 * what is playing; vibration is read from the device service.
 */
#include "ShellFixture.h"
#include "ui/SoundController.h"

namespace game {
namespace {

using StaticVar::keyMusic;
using StaticVar::keySound;
using testing::ElementsAre;

class Sound : public ShellFixture {
 protected:
  // Read after the base constructor has built the shell, so the instance is already there.
  Ref<SoundController> sound = SoundController::instance;
};

TEST_F(Sound, EveryNamePlays) {
  for (const keySound name : enumValues<keySound>()) {
    EXPECT_TRUE(sound->turnOnSound(name) && sound->checkSound(name)) << enumName(name);
  }
  for (const keyMusic name : enumValues<keyMusic>()) {
    EXPECT_TRUE(sound->turnOnMusic(name) && sound->turnOffMusic(name)) << enumName(name);
  }
}

TEST_F(Sound, ASettingThatIsOffSilencesItsKindAlone) {
  shell->onMusic(keyMusic::InGame);
  shell->onSound(keySound::Win);
  sound->setSound();
  EXPECT_EQ(save->getKey<int>("Sound"), 1);
  EXPECT_TRUE(shell->settingPanel->childAt({0, 2, 1})->isActive()) << "the off mark";
  EXPECT_TRUE(sound->checkSound(keySound::Win)) << "what is playing goes on";

  EXPECT_FALSE(sound->turnOnSound(keySound::Hit));
  // The refused Hit is what ends Win, so this check has to come after it. Music is different:
  // setMusic below stops it at once.
  EXPECT_FALSE(sound->checkSound(keySound::Win));
  EXPECT_TRUE(sound->checkMusic(keyMusic::InGame));

  sound->setMusic();
  EXPECT_FALSE(sound->checkMusic(keyMusic::InGame));
  EXPECT_FALSE(sound->turnOnMusic(keyMusic::InGame));
}

TEST_F(Sound, APausedGameKeepsItsMusic) {
  shell->onMusic(keyMusic::BGMenu);
  UIController::pause(true);
  // While paused, both the stop and the start are ignored.
  shell->offMusic(keyMusic::BGMenu);
  shell->onMusic(keyMusic::InGame);
  EXPECT_TRUE(sound->checkMusic(keyMusic::BGMenu));
  EXPECT_FALSE(sound->checkMusic(keyMusic::InGame));
}

TEST_F(Sound, VibrationFollowsItsSetting) {
  sound->setVibration();
  shell->onVibrate(30);
  EXPECT_EQ(services.device.vibrationCount, 0);

  sound->setVibration();
  // Switching vibration on gives a buzz of 40 by itself, whereas switching it off above gave none.
  EXPECT_THAT(services.device.lastVibration, ElementsAre(0, 40));
  shell->buttonMusic();
  EXPECT_THAT(services.device.lastVibration, ElementsAre(0, 35));
}

}  // namespace
}  // namespace game
