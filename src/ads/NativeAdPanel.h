#pragma once

#include "ads/NativeAdData.h"
#include "data/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace ZepToolKit {

/// Shows one native ad while its object is active, and asks for a newer one each time it becomes
/// so. It steps aside for full-screen ads. Every view but the container is optional.
class NativeAdPanel final : public Component {
 public:
  void OnHide() { Hide(); }
  /// Opens the game's own store page; for a control on the fallback content.
  void defaultInteract();
  /// False exactly when the ad is showing and keeps the banner away.
  bool checkIsShowingNativeAd() const;

  std::string AdsPosition;
  bool showDefaultWhileNull = false;
  bool disableBannerWhileShow = false;

  ObjectRef ContainerObj;          ///< Holds the ad's views, and takes its clicks.
  ObjectRef ContainerDefaultNull;  ///< The fallback content, for when there is no ad.
  Ref<Image> ContentImage;
  Ref<Image> IconLogoImage;
  Ref<Image> IconAdChoicesImage;
  Ref<Text> HeadLineText;
  Ref<Text> CallToActionText;
  Ref<Text> AdvertiserText;
  Ref<Text> RatingText;  ///< Its parent is the rating's row.
  Ref<Animator> animator;
  std::vector<std::string> ListAnim;  ///< Entry animations, of which each fill plays one.

 private:
  void whenStarted() override;
  void whenEnabled() override;
  void whenDisabled() override;

  void registerWithController();
  void takeNewerAd();
  void HandleNativeAdLoaded();
  void HandleNativeAdLoadFailed();
  void Init();
  void fillViews(const NativeAdData& ad);
  void PlayAnim();
  void OnShow();
  void Hide();
  void setContainerDefaultNull(bool isActive);

  std::optional<NativeAdData> currentData_;
};

}  // namespace ZepToolKit
