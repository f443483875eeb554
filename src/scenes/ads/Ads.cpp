/*
 * Builds the toolkit's ad overlays from the kit's widgets and adds the game's ad controllers. The
 * build functions are registered as prefabs under names, so defining them creates no nodes. The
 * builders of the overlay and of the consent popup wire the widgets they make into the toolkit
 * components on the same nodes. The kit and the toolkit count in different units, so some nodes
 * are scaled to convert between them.
 */
#include "scenes/ads/Ads.h"

#include "scenes/kit/Kit.h"
#include "ads/AdsController.h"
#include "ads/AdvertisementsController.h"
#include "ads/ConsentPopup.h"
#include "ads/overlay/RotateLoop.h"
#include "ads/overlay/ToastNoVideo.h"
#include "ads/overlay/ZepCommonPopupLoading.h"
#include "toolkit/ZepCommonCanvas.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Image.h"

namespace scenes {
namespace {

using namespace ZepToolKit;

constexpr int kOverlayOrder = 300;
/// The toolkit counts in units of a 1080 × 1920 screen, which are half the size of the kit's.
constexpr float kToolkitUnitsPerUnit = 2;

ZepCommonPopupLoading& buildLoadingPopup(Node canvas) {
  const Node root = kit::blocker(canvas, "PopupLoading", palette::ink.withAlpha(0.7f));
  kit::icon(root, "ads/parts/spinner").add<RotateLoop>();
  kit::label(root, "Loading ad…", {.rect = kit::at(0, -104, 400, 44), .size = 30});
  auto& popup = root.add<ZepCommonPopupLoading>();
  // A child of the root and not of the spinner, so that what RotateLoop does to the spinner leaves
  // this icon alone.
  popup.IconAds = kit::icon(root, "ads/parts/video");
  return popup;
}

ToastNoVideo& buildToast(Node canvas) {
  // Halving the root makes offsets inside it count in toolkit units: moving the plate by 100
  // shifts it by 50 of the kit's.
  const Node root = canvas.child("ToastNoVideo").scaled(1 / kToolkitUnitsPerUnit).hidden();
  const Node plate = kit::picture(root, "ads/parts/tag", kit::at(0, 0, 380, 60));
  // Undoes the root's scale for the plate and its text: 1/2 × 2 = 1, so they keep the size they
  // are laid out in.
  plate.scaled(kToolkitUnitsPerUnit);
  auto& toast = root.add<ToastNoVideo>();
  toast.bg = plate.find<Image>();
  toast.text = kit::print(plate, "", {.rect = RectDef::filling(12)});
  return toast;
}

void buildOverlay(Node root) {
  root.add<Canvas>().sortingOrder = kOverlayOrder;
  auto& overlay = root.add<ZepCommonCanvas>();
  overlay.PopupLoading = buildLoadingPopup(root);
  overlay.goToastNoVideo = buildToast(root);
}

void buildConsentPopup(Node root) {
  root.add<Rect>(RectDef::filling());
  auto& popup = root.tagged("Panel").add<ConsentPopup>();
  // The popup is given no reference to the dimmer, so it is switched on here and shows whenever
  // the popup does.
  kit::blocker(root, "Dimmer", palette::ink.withAlpha(0.8f))->setActive(true);

  // Game time stands still while it is up, so it neither pops in nor guards its buttons.
  const Node window = kit::picture(root, "ui/frame/panel", kit::at(0, 0, 460, 460));
  // Turns the kit's units into the toolkit's: the window's 460 become 920 of the 1080 across.
  window.scaled(kToolkitUnitsPerUnit);
  kit::ribbon(window, "Your privacy", kit::Tone::Blue, {0, 222}, 400);
  kit::icon(window, "ads/parts/privacy", {0, 100});
  popup.popupText = kit::print(window, "", {.rect = kit::at(0, -36, 390, 120), .wrap = true});
  kit::button(window, {.name = "Reject",
                       .rect = kit::at(-102, -154, 188, 76),
                       .tone = kit::Tone::Grey,
                       .text = "Reject",
                       .onClick = kit::call(popup, &ConsentPopup::Reject),
                       .guarded = false});
  kit::button(window, {.name = "Accept",
                       .rect = kit::at(102, -154, 188, 76),
                       .text = "Accept",
                       .onClick = kit::call(popup, &ConsentPopup::Accept),
                       .guarded = false});
}

}  // namespace

void defineAdTemplates() {
  Prefabs::define({ZepCommonCanvas::kTemplateName, buildOverlay});
  // A bare canvas, since the popup is a template of its own.
  Prefabs::define({"ConsentCanvas", [](Node root) { root.add<Canvas>(); }});
  Prefabs::define({"ConsentPopup", buildConsentPopup});
}

void addAds(Node persistentRoot) {
  // Comes before the controllers are added, so that the templates are there whenever a controller
  // asks for one.
  defineAdTemplates();
  const Node ads = persistentRoot.child("Ads");
  ads.add<game::AdsController>();
  ads.add<game::AdvertisementsController>();
}

}  // namespace scenes
