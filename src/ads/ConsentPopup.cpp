#include "ads/ConsentPopup.h"

#include "ads/Advertisements.h"
#include "engine/core/Application.h"
#include "engine/draw/Text.h"

namespace ZepToolKit {

void ConsentPopup::Initialize(const std::string& text, Action consentPopupClosed) {
  popupText->setText(text);
  consentPopupClosed_ = std::move(consentPopupClosed);
  PauseGame();
}

void ConsentPopup::answer(bool accept) {
  Advertisements::Instance()->SetUserConsent(accept);
  Close();
}

void ConsentPopup::whenDestroyed() {
  ResumeGame();
  // Quitting is no answer, and the callback would start the networks in the midst of the teardown.
  if (consentPopupClosed_ && !Application::isQuitting()) consentPopupClosed_();
}

}  // namespace ZepToolKit
