/*
 * Shows the popup at once and starts a real-time countdown that ends in the same HideLoading that
 * callers can use.
 */
#include "ads/overlay/ZepCommonPopupLoading.h"

namespace ZepToolKit {

void ZepCommonPopupLoading::ShowLoading(bool isHasIconAd, float timeOut) {
  object().setActive(true);
  IconAds->setActive(isHasIconAd);
  start(hideAfter(timeOut));
}

void ZepCommonPopupLoading::HideLoading() { object().setActive(false); }

Sequence ZepCommonPopupLoading::hideAfter(float timeOut) {
  co_await realSeconds(timeOut);
  HideLoading();
}

}  // namespace ZepToolKit
