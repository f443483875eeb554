/*
 * Keeps the data of one native ad and switches the panel between that ad and its optional fallback
 * content. Enabling starts from the hidden state, pulls data from the facade and, if there is any,
 * fills the views, registers the container for clicks and shows it. A panel that still has no ad
 * repeats this when the facade reports a load. The data is not cleared here, so the panel can hide
 * for another ad and come back without a new load.
 */
#include "ads/NativeAdPanel.h"

#include "ads/AdsController.h"
#include "ads/Advertisements.h"
#include "ads/AdvertisementsController.h"
#include "ui/UIController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace ZepToolKit {
namespace {

using game::AdsController;
using game::AdvertisementsController;

void showPicture(Image& view, const std::string& texture) {
  view.setPicture(texture);
  view.color = {};
}

void showIconIfAny(Ref<Image> view, const std::string& texture) {
  if (!view) return;
  // Without a texture the whole object is switched off, so an earlier ad's icon does not linger.
  view->object().setActive(!texture.empty());
  if (!texture.empty()) showPicture(*view, texture);
}

void showText(Ref<Text> view, const std::string& text) {
  if (view) view->setText(text);
}

}  // namespace

void NativeAdPanel::whenStarted() {
  // Both this hook and whenEnabled try to register, because the call does nothing while the
  // controller has no instance.
  registerWithController();
  Advertisements& ads = *Advertisements::Instance();
  ads.OnAdShow.add(this, [this](SupportedAdTypes) { Hide(); });
  ads.OnAdHide.add(this, [this](SupportedAdTypes) { OnShow(); });
}

void NativeAdPanel::whenEnabled() {
  registerWithController();
  // Hiding comes first, so that the fallback stands in if the facade has no ad; takeNewerAd undoes
  // it when there is data.
  Hide();
  takeNewerAd();
  Advertisements& ads = *Advertisements::Instance();
  ads.OnNativeLoaded.add(this, [this](const AdEventData&) { HandleNativeAdLoaded(); });
  ads.OnNativeLoadFailed.add(this, [this](const AdEventData&) { HandleNativeAdLoadFailed(); });
}

void NativeAdPanel::whenDisabled() {
  // In the teardown, asking for the facade or for a banner would make them anew.
  if (Application::isQuitting()) return;
  Hide();
  Advertisements& ads = *Advertisements::Instance();
  ads.OnNativeLoaded.remove(this);
  ads.OnNativeLoadFailed.remove(this);
}

void NativeAdPanel::registerWithController() {
  if (AdsController::instance) AdsController::instance->addNativeAdPanel(this);
}

void NativeAdPanel::takeNewerAd() {
  // When the facade has nothing newer, the earlier ad stays and Init shows it again.
  if (auto data = Advertisements::Instance()->GetNativeData(AdsPosition)) currentData_ = data;
  Init();
}

void NativeAdPanel::HandleNativeAdLoaded() {
  // A panel that holds an ad ignores further loads; it asks for a newer one only when it is next
  // enabled.
  if (currentData_) return;
  Log::info("Native ad: HandleNativeAdLoaded");
  takeNewerAd();
}

void NativeAdPanel::HandleNativeAdLoadFailed() {
  Log::info("Native ad: HandleNativeAdLoadFailed");
  setContainerDefaultNull(true);
}

void NativeAdPanel::Init() {
  if (!currentData_) return;
  try {
    PlayAnim();
    fillViews(*currentData_);
    Advertisements::Instance()->NativeAdRegisterSceneObject(ContainerObj);
    // Showing comes last, so an exception in an earlier step skips it and ends here as a warning.
    OnShow();
  } catch (const std::exception&) {
    Log::warning("[Error] Init NativeAd Error!");
  }
}

void NativeAdPanel::fillViews(const NativeAdData& ad) {
  if (ContentImage && !ad.ImageTextures.empty()) showPicture(*ContentImage, ad.ImageTextures[0]);
  showIconIfAny(IconLogoImage, ad.IconTexture);
  showIconIfAny(IconAdChoicesImage, ad.IconAdChoicesTexture);
  showText(HeadLineText, ad.HeadlineText);
  showText(AdvertiserText, ad.AdvertiserText);
  // A rating below 1 hides the whole row: 0 shows no row, while 4.5 shows it with the text "4.5".
  if (RatingText) RatingText->object().parent()->setActive(ad.StarRating >= 1);
  showText(RatingText, fmt::format("{:.1f}", ad.StarRating));
  showText(CallToActionText, ad.CallToActionText.empty() ? "INSTALL" : ad.CallToActionText);
}

void NativeAdPanel::PlayAnim() {
  if (!animator || ListAnim.empty()) return;
  animator->play(ListAnim[Random::range(0, static_cast<int>(ListAnim.size()))]);
}

void NativeAdPanel::OnShow() {
  // With no ad to show, the end of another ad leaves the fallback as it is.
  if (!ContainerObj || !currentData_) return;
  ContainerObj->setActive(true);
  if (const auto controller = AdvertisementsController::instance) {
    controller->setAdFirstChecking(enumName(SupportedAdTypes::Native));
  }
  setContainerDefaultNull(false);
  if (disableBannerWhileShow && AdsController::instance) {
    AdsController::instance->hideMREC();
    AdsController::instance->HideBannerAD();
  }
}

void NativeAdPanel::Hide() {
  // Gives back the banner that OnShow takes away, under the same switch.
  if (disableBannerWhileShow && AdsController::instance) AdsController::instance->ShowBannerAd();
  setContainerDefaultNull(true);
  if (ContainerObj) ContainerObj->setActive(false);
}

void NativeAdPanel::setContainerDefaultNull(bool isActive) {
  if (ContainerDefaultNull) ContainerDefaultNull->setActive(showDefaultWhileNull && isActive);
}

void NativeAdPanel::defaultInteract() { game::UIController::instance->rateGame(); }

bool NativeAdPanel::checkIsShowingNativeAd() const {
  // With disableBannerWhileShow unset this is true whatever is on screen. An inactive parent of
  // the container also makes it true.
  return !(disableBannerWhileShow && ContainerObj && ContainerObj->isActiveInHierarchy());
}

}  // namespace ZepToolKit
