#pragma once

#include "data/Prelude.h"

namespace ZepToolKit {

/// Covers the moment between the decision to show an ad and the ad's appearing.
class ZepCommonPopupLoading final : public Component {
 public:
  /// It hides by itself after `timeOut` real seconds, so an ad that never comes cannot leave it up.
  void ShowLoading(bool isHasIconAd, float timeOut);
  void HideLoading();

  ObjectRef IconAds;

 private:
  Sequence hideAfter(float timeOut);
};

}  // namespace ZepToolKit
