#pragma once

#include "data/Prelude.h"
#include "platform/ads/ConsentPlatform.h"

#include <memory>
#include <string>

namespace ZepToolKit {

/// Runs the consent platform's flow, which decides whether the player sees a form. Game time stands
/// still meanwhile.
class AdmobConsentWindow final : public Tracked {
 public:
  /// The callback runs exactly once, whatever goes wrong.
  void open(std::string testDeviceId, bool debug, Action consentPopupClosed);
  /// Consent has been obtained, or is not required.
  static bool isSettled();

 private:
  using Platform = platform::ConsentPlatform;
  using MaybeError = std::optional<Platform::Error>;

  void begin(const std::string& testDeviceId);
  void SetInitialConsent(const std::string& testDeviceId);
  void OnConsentInfoUpdated(const MaybeError& error);
  void LoadForm();
  void OnLoadConsentForm(std::shared_ptr<Platform::Form> form, const MaybeError& error);
  void ShowForm();
  void OnShowForm(const MaybeError& error);
  void OnConsentPopupClosed(const MaybeError& error = std::nullopt);

  std::shared_ptr<Platform::Form> consentForm_;
  Action onConsentPopupClosed_;
  bool debug_ = false;
};

}  // namespace ZepToolKit
