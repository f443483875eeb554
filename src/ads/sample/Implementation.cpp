/*
 * Wires a scene's buttons and coin label to the ads facade. Creation subscribes to the facade's
 * events and starts Firebase, whose fetch callback then initializes the ads. From then on `update`
 * polls availability for the buttons, and a rewarded ad's outcome comes back through
 * CompleteMethod.
 */
#include "ads/sample/Implementation.h"

#include "ads/Advertisements.h"
#include "ads/util/BoolText.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepRemoteConfig.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Text.h"

namespace ZepToolKit {
namespace {

constexpr int kCoinsForVideo = 100;

Advertisements& ads() { return *Advertisements::Instance(); }

/// A button that can do nothing now looks faded.
void offerWhile(Button& button, bool isReady) {
  button.interactable = isReady;
  // The fade is optional: a button without a CanvasGroup still has its interactable flag set.
  if (const Ref<CanvasGroup> look = button.object().get<CanvasGroup>()) {
    look->alpha = isReady ? 1 : 0.5f;
  }
}

}  // namespace

void Implementation::whenCreated() {
  ads().relayToAnalytics(this);
  ads().OnPaid.add(this, HandlePaidImpress);

  ZepFirebase& firebase = *ZepFirebase::Instance();
  // Both callbacks are assigned before Initialize, so neither is missed if it fires during that
  // call.
  firebase.OnFirebaseInitializedEvent = [](bool isAvailable) {
    Log::info("Firebase Initialized Success {}", boolText(isAvailable));
  };
  firebase.OnRemoteFetchDoneEvent = [] {
    Log::info("==> Get Config Runtime {}",
              ZepFirebase::RemoteConfig()->GetIntCustomConfig("runtime_config"));
    ads().Initialize();
  };
  firebase.Initialize();
}

void Implementation::update() {
  offerWhile(*intersttialButton, ads().IsInterstitialAvailable());
  offerWhile(*rewardedButton, ads().IsRewardVideoAvailable());
  offerWhile(*appOpenButton, ads().IsAppOpenAvailable());
}

void Implementation::ShawBanner() { ads().ShowBanner(); }

void Implementation::ShowInterstitial() { ads().ShowInterstitial("", Action()); }

void Implementation::ShowRewardedVideo() {
  // Reported before the request, so the call is tracked whether or not an ad then appears.
  ads().HandleRewardedCallShow({.AdAction = std::string(enumName(AdsTrackingEvent::call_show))});
  ads().ShowRewardedVideo("test",
                          boundTo(this, [this](bool completed) { CompleteMethod(completed); }));
}

void Implementation::ShowAppOpen() { ads().ShowAppOpenAd("aoa_resume"); }

void Implementation::CompleteMethod(bool completed) {
  // Starting from 0 coins, one completed video gives 100, while an uncompleted one leaves 0; the
  // label is rewritten in both cases.
  if (completed) coins += kCoinsForVideo;
  showCoins();
}

void Implementation::showCoins() { coinsText->setText(std::to_string(coins)); }

/// Only logs: the facade has already sent the revenue to analytics.
void Implementation::HandlePaidImpress(const std::string& network, const std::string& adType,
                                       const AdPaidData& paidData) {
  Log::info("==> Paid Event {} {} {}", network, adType, paidData.MicroValue);
}

}  // namespace ZepToolKit
