#pragma once

#include "data/Prelude.h"

#include <string>

namespace engine {
class Text;
}

namespace ZepToolKit {

/// Asks for consent on behalf of a network that has no dialog of its own. Game time stands still
/// for as long as it exists.
class ConsentPopup final : public Component {
 public:
  void Initialize(const std::string& text, Action consentPopupClosed);
  void Accept() { answer(true); }
  void Reject() { answer(false); }
  void Close() { object().destroy(); }
  static void PauseGame() { Time::setScale(0); }
  static void ResumeGame() { Time::setScale(1); }

  Ref<Text> popupText;

 private:
  void whenDestroyed() override;
  void answer(bool accept);

  Action consentPopupClosed_;
};

}  // namespace ZepToolKit
