/*
 * Tests playback of effects and music, mostly with no output open, so that the seconds passed to
 * run decide when a clip ends. The effect and music helpers spawn sources, and expectToEndIn pins
 * the moment a source falls silent. The last two tests open SDL's dummy driver and ask SDL_mixer
 * what it is playing.
 */
#include "support/EngineTest.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <SDL2/SDL_mixer.h>

#include <cstdlib>

namespace engine {
namespace {

class AudioTest : public support::EngineTest {
 protected:
  // The variable belongs to the whole process, so it would otherwise carry over into later tests.
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  static Ref<AudioSource> effect(const std::string& clip = "Win") {
    return spawn<AudioSource>([&](AudioSource& source) { source.clip = clip; });
  }
  static Ref<AudioSource> music(const std::string& clip) {
    const Ref<AudioSource> source = effect(clip);
    source->loop = source->streamed = true;
    return source;
  }
  static float length(const std::string& clip = "Win") { return AudioClip::open(clip).seconds; }

  static bool openOutput(const char* driver) {
    // SDL looks at this variable when audio is opened, so it has to be set first.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return Audio::openOutput();
  }

  void expectToEndIn(Ref<AudioSource> source, float seconds) {
    // Brackets the end to within 0.05 s on either side.
    run(seconds - 0.05f);
    EXPECT_TRUE(source->isPlaying());
    run(0.1f);
    EXPECT_FALSE(source->isPlaying());
  }
};

TEST_F(AudioTest, PlaysForTheClipsLengthWhateverTheTimeScale) {
  const auto source = effect();
  // Time that passed before play must not count towards the clip.
  run(3);
  Time::setScale(0);
  source->play();
  expectToEndIn(source, length());
}

TEST_F(AudioTest, PlayReplacesItselfButNotOneShots) {
  const auto source = effect();
  source->play();
  source->clip = "Hit";
  source->play();
  expectToEndIn(source, length("Hit"));

  source->clip = "Win";
  source->loop = true;
  // The one-shot sounds once although loop is set, and the play of "Hit" below must not cut it
  // off, so the source stays on for the length of "Win".
  source->playOneShot();
  source->clip = "Hit";
  source->loop = false;
  source->play();
  expectToEndIn(source, length());
}

TEST_F(AudioTest, TracksLoopUntilEachIsStoppedOrDisabled) {
  const auto menu = music("BGMenu");
  const auto level = music("InGame");
  menu->play();
  level->play();
  // One second past the clip's end, the track can be on only because it loops.
  run(length("InGame") + 1);
  menu->stop();
  EXPECT_FALSE(menu->isPlaying());
  EXPECT_TRUE(level->isPlaying());

  level->object().setActive(false);
  EXPECT_FALSE(level->isPlaying());
  // play on an inactive object has no effect.
  level->play();
  EXPECT_FALSE(level->isPlaying());
}

TEST_F(AudioTest, IsHeldWhilePausedOrCovered) {
  const auto source = effect();
  source->playOneShot();
  app->setPaused(true);
  run(5);
  app->setPaused(false);
  Application::setCovered(true);
  run(5);
  Application::setCovered(false);
  // Neither wait of 5 s counts, so the whole length is still to come.
  expectToEndIn(source, length());
}

TEST_F(AudioTest, ABadClipIsAnErrorThatNamesItsFile) {
  const support::TempDir assets;
  assets.write("audio/Text.ogg", "not a sound");
  // Keeps just the start of a real clip. It has to be read before relaunch points Assets at the
  // temporary folder.
  assets.write("audio/Cut.ogg", Assets::read("audio/Win.ogg").substr(0, 200));
  relaunch({.assets = assets.path()});

  for (const std::string clip : {"Missing", "Text", "Cut"}) {
    const auto source = effect(clip);
    EXPECT_THAT([&] { source->play(); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(clip + ".ogg")));
    EXPECT_FALSE(source->isPlaying());
  }
}

TEST_F(AudioTest, GoesOnWithoutASoundCard) {
  // SDL has no driver of this name, so opening fails; sources must still start and end on time.
  EXPECT_FALSE(openOutput("absent"));
  EXPECT_EQ(logged("without sound"), 1);
  const auto source = effect();
  source->play();
  expectToEndIn(source, length());
}

// The sound card keeps its own time, so these two play only loops and ask only what is on.

TEST_F(AudioTest, TheOutputStreamsTheLatestTrack) {
  ASSERT_TRUE(openOutput("dummy"));
  const auto menu = music("BGMenu");
  const auto level = music("InGame");
  menu->play();
  level->play();
  // With a null argument SDL_mixer reports on the current music, of which it plays one at a time.
  // The latest track takes the output, and stopping it gives the output back to the earlier one,
  // still playing.
  EXPECT_NEAR(Mix_MusicDuration(nullptr), length("InGame"), 0.01);
  level->stop();
  EXPECT_NEAR(Mix_MusicDuration(nullptr), length("BGMenu"), 0.01);

  app->setPaused(true);
  EXPECT_TRUE(Mix_PausedMusic());
  app->setPaused(false);
  EXPECT_FALSE(Mix_PausedMusic());

  menu->object().destroy();
  // The frame lets the destruction take effect.
  frames();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, TheOutputHoldsEffectsAndSharesItsChannels) {
  ASSERT_TRUE(openOutput("dummy"));
  Application::setCovered(true);
  frames();
  // An argument of -1 asks for the number of channels without changing it.
  const int channels = Mix_AllocateChannels(-1);
  std::vector<Ref<AudioSource>> sources;
  // Starts one source more than there are channels, so the last must take a channel from another.
  for (int i = 0; i <= channels; ++i) {
    sources.push_back(effect());
    sources.back()->loop = true;
    sources.back()->play();
  }
  // Effects started while the game is covered hold their channels but stay paused.
  EXPECT_EQ(Mix_Paused(-1), channels);

  Application::setCovered(false);
  frames();
  EXPECT_EQ(Mix_Paused(-1), 0);
  // Includes the source that lost its channel: stopping it must not silence the newcomer.
  for (int i = 0; i < channels; ++i) sources[i]->stop();
  EXPECT_EQ(Mix_Playing(-1), 1) << "the last one took over a channel, and keeps it";
}

}  // namespace
}  // namespace engine
