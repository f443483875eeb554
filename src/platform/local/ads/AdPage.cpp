/*
 * Builds a full-screen ad and keeps it up until its cross is tapped. `open` puts the page in an
 * overlay, remembers it as the current one and marks the game as covered; `close` undoes this and
 * then tells the owner. For a rewarded ad, `update` counts the real time watched and reports the
 * reward, which does not close the page.
 */
#include "platform/local/ads/AdPage.h"

#include "platform/local/ads/Widgets.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace platform {

using namespace engine;
using namespace widgets;

namespace {

constexpr int kSortingOrder = 500;

// Rounds up, so 2.1 seconds left reads "Reward in 3" and the number does not reach 0 before the
// reward is earned.
std::string countdownText(float secondsLeft) {
  if (secondsLeft <= 0) return "Reward earned!";
  return fmt::format("Reward in {}", std::ceil(secondsLeft));
}

void sway(Node node, Vec3 scale, float time) {
  Tween::scaleTo(node, scale,
                 {.time = time, .ease = Ease::InOutSine, .loop = Loop::PingPong, .realTime = true});
}

}  // namespace

void AdPage::open(Def def) {
  overlay("AdPage", kSortingOrder, [&](Node root) {
    current_ = root.add<AdPage>(std::move(def));
    current_->build(root);
  });
  Application::setCovered(true);
}

void AdPage::build(Node root) {
  cover(root, "ads/parts/page", def_.ad.color);
  buildAd(root);
  testAdTag(root, {62, -48}, Anchor::topLeft).scaled(1.25f);
  if (def_.format == AdFormat::Rewarded) buildCountdown(root);
  const Node cross = picture(root, "ads/parts/close", at(-48, -48, 64, 64, Anchor::topRight));
  makeButton(cross, "closeAd", [this] { close(); });
  if (def_.format != AdFormat::AppOpen) return;

  // This one greets a player who has asked for nothing, so the way out is spelt out.
  title(root, "Tap the cross to play", at(24, -48, 270, 40, Anchor::top), 24);
}

void AdPage::buildAd(Node root) {
  const HouseAd& ad = def_.ad;
  title(root, ad.headline, at(0, 286, 480, 80), 62);
  sway(picture(root, ad.poster, at(0, 76, 440, 300)), Vec3(1.04f), 1.6f);

  const Node card = picture(root, "ads/parts/card", at(0, -166, 440, 128), paper);
  picture(card, ad.icon, at(64, 0, 96, 96, Anchor::left));
  words(card, ad.body, at(54, 22, 296, 36), 25).align = Text::Align::Left;
  // A faint row of stars, and over it as much of each as the rating earns.
  for (int star = 0; star < 5; ++star) {
    const RectDef place = at(-78 + 37.f * static_cast<float>(star), -22, 36, 36);
    picture(card, "ads/parts/star", place, dusk.withAlpha(0.4f));
    // For a rating of 4.7 the first four stars clamp to 1, and the last, at index 4, is filled to
    // 0.7.
    const auto earned = static_cast<float>(ad.starRating) - static_cast<float>(star);
    picture(card, "ads/parts/star", place).find<Image>().fillAmount = std::clamp(earned, 0.f, 1.f);
  }
  words(card, fmt::format("{:.1f}", ad.starRating), at(128, -23, 60, 36), 27, dusk);

  const Node button = plate(root, ad.callToAction, at(0, -304, 300, 88), green);
  sway(button, Vec3(1.06f), 0.6f);
  // A click changes the label and reports, but leaves the page open.
  onAdClick(button, [this, label = Ref<Text>(button.find<Text>())] {
    label->setText("ONLY A TEST");
    def_.onClicked();
  });
}

void AdPage::buildCountdown(Node root) {
  const Node track = picture(root, "ads/parts/card", at(18, -48, 250, 48, Anchor::top), ink);
  progress_ = picture(track, "ads/parts/card", RectDef::filling(), green).find<Image>();
  progress_->fillAmount = 0;
  countdown_ = title(track, countdownText(kRewardTime), RectDef::filling(8), 24);
}

void AdPage::update() {
  // Only a rewarded page has a countdown. Once the time is reached, this return also keeps the
  // reward from being reported again.
  if (!countdown_ || watched_ >= kRewardTime) return;
  // A step may overshoot: from 2.9 to 3.1 the bar is capped at full, while the text changes and
  // the reward is reported in the same update.
  watched_ += Time::realDelta();
  progress_->fillAmount = std::min(watched_ / kRewardTime, 1.f);
  countdown_->setText(countdownText(kRewardTime - watched_));
  if (watched_ >= kRewardTime) def_.onRewardEarned();
}

// `current_` is cleared and the cover lifted before `onClosed` runs, so the callback finds no page
// up.
void AdPage::close() {
  current_ = nullptr;
  object().setActive(false);
  object().destroy();
  Application::setCovered(false);
  def_.onClosed();
}

}  // namespace platform
