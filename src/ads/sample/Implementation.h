#pragma once

#include "ads/AdEventData.h"
#include "data/Prelude.h"

#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ZepToolKit {

/// The toolkit's reference wiring, for its sample scene; the game does not use it. Unlike the
/// game's own start-up, it starts the ads only when remote configuration is done.
class Implementation final : public Component {
 public:
  void ShawBanner();
  void ShowInterstitial();
  void ShowRewardedVideo();
  void ShowAppOpen();

  int coins = 0;
  Ref<Text> coinsText;
  Ref<Button> intersttialButton;
  Ref<Button> rewardedButton;
  Ref<Button> appOpenButton;

 private:
  void whenCreated() override;
  void whenStarted() override { showCoins(); }
  void update() override;

  void CompleteMethod(bool completed);
  void showCoins();
  static void HandlePaidImpress(const std::string& network, const std::string& adType,
                                const AdPaidData& paidData);
};

}  // namespace ZepToolKit
