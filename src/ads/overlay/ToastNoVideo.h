#pragma once

#include "data/Prelude.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ZepToolKit {

/// A line of text that fades in, rests, rises as it fades out, and switches its object off.
class ToastNoVideo final : public Component {
 public:
  /// Starts over if it is already showing. The caller activates the object first.
  void StartShow(const std::string& showText);

  Ref<Image> bg;
  Ref<Text> text;

 private:
  void fadeTo(float backgroundAlpha, float textAlpha, float time, Action onComplete = nullptr);
  void riseAndFadeOut();
};

}  // namespace ZepToolKit
