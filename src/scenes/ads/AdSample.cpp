/*
 * Builds a scene in which a column of buttons calls straight into one Implementation component.
 * The component is made before the widgets, because the click handlers bind to it and it is handed
 * the coin label and three of the buttons in return. Nothing is built by defineAdSample itself,
 * which registers the builder under the scene's name.
 */
#include "scenes/ads/AdSample.h"

#include "scenes/ads/Ads.h"
#include "scenes/kit/Kit.h"
#include "ads/sample/Implementation.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scenes.h"

namespace scenes {
namespace {

using ZepToolKit::Implementation;

void buildAdSample(Node scene) {
  scene.child("Camera").at(0, 0, -10).add<Camera>().background = palette::night;
  const Node canvas = kit::canvas(scene, "Canvas", 100);
  auto& sample = scene.child("Implementation").add<Implementation>();

  kit::ribbon(canvas, "Ad sample", kit::Tone::Blue, {0, 330}, 420);
  kit::icon(canvas, "ui/coin", {-50, 220}, 64);
  sample.coinsText = kit::label(
      canvas, "", {.rect = kit::at(80, 220, 160, 60), .size = 44, .align = Text::Align::Left});

  // One step above the first button, since addButton moves down before it places: 210 gives rows
  // at 100, -10, -120 and -230, with 26 units between buttons 84 high.
  float y = 210;
  const auto addButton = [&](const char* name, const char* text,
                             void (Implementation::*operation)()) -> Button& {
    y -= 110;
    const kit::ButtonDef def{.name = name,
                             .rect = kit::at(0, y, 360, 84),
                             .text = text,
                             .onClick = kit::call(sample, operation)};
    const Node button = kit::button(canvas, def);
    button.add<CanvasGroup>();
    return button.find<Button>();
  };
  addButton("ShawBanner", "Banner", &Implementation::ShawBanner);
  sample.intersttialButton =
      addButton("ShowInterstitial", "Interstitial", &Implementation::ShowInterstitial);
  sample.rewardedButton =
      addButton("ShowRewardedVideo", "Rewarded video", &Implementation::ShowRewardedVideo);
  sample.appOpenButton = addButton("ShowAppOpen", "App open", &Implementation::ShowAppOpen);
}

}  // namespace

void defineAdSample() {
  // The sample runs without addAds, so it has to define the ad templates itself.
  defineAdTemplates();
  Scenes::define({kAdSampleScene, {buildAdSample}});
}

}  // namespace scenes
