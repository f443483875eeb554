/*
 * Opens the clip behind each sound and music name, so a name added without its audio file fails
 * here.
 */
#include "data/StaticVar.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

namespace game {
namespace {

template <class Key>
void expectClips() {
  for (const Key key : engine::enumValues<Key>()) {
    EXPECT_NO_THROW(engine::AudioClip::open(engine::enumName(key)));
  }
}

TEST(SoundNames, EachHasAClip) {
  expectClips<StaticVar::keySound>();
  expectClips<StaticVar::keyMusic>();
}

}  // namespace
}  // namespace game
