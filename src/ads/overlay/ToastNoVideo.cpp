/*
 * Plays the toast as a chain of tweens: StartShow resets both graphics and fades them in, the end
 * of that fade starts the rise, and the end of the rise deactivates the object.
 */
#include "ads/overlay/ToastNoVideo.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tween.h"

namespace ZepToolKit {
namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kRestTime = 1;
constexpr float kDuration = 1.5f;  // of the rise and the fade-out
constexpr Vec3 kStart{0, 200, 0};
constexpr Vec3 kEnd{0, 600, 0};

}  // namespace

void ToastNoVideo::StartShow(const std::string& showText) {
  // Tweens left from an earlier call would go on changing the colors and position reset below, so
  // they are stopped first.
  Tween::stop(bg->object());
  Tween::stop(text->object());
  bg->color = {0, 0, 0, 0};
  bg->object().setLocalPosition(kStart);
  text->color = {1, 1, 1, 0};
  text->setText(showText);
  fadeTo(0.8f, 1, kFadeInTime, [this] { riseAndFadeOut(); });
}

void ToastNoVideo::fadeTo(float backgroundAlpha, float textAlpha, float time, Action onComplete) {
  Tween::fadeTo(bg->object(), backgroundAlpha, {.time = time, .ease = Ease::Linear});
  // Only the text's tween carries the callback, so it runs once for the pair.
  Tween::fadeTo(text->object(), textAlpha,
                {.time = time, .ease = Ease::Linear, .onComplete = onComplete, .scope = this});
}

void ToastNoVideo::riseAndFadeOut() {
  // Starting the fade-out from onStart puts it after the rest; both then last 1.5 s and end
  // together.
  Tween::moveLocalTo(bg->object(), kEnd,
                     {.time = kDuration,
                      .delay = kRestTime,
                      .ease = Ease::Linear,
                      .onStart = [this] { fadeTo(0, 0, kDuration); },
                      .onComplete = [this] { object().setActive(false); },
                      .scope = this});
}

}  // namespace ZepToolKit
