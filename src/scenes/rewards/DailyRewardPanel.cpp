/*
 * Builds the daily gifts page: a calendar with a cell per day, and a row of buttons beneath it.
 * The nodes whose look depends on progress are collected in the GameplayController's dailyParts,
 * with the marks hidden and the reward animations off until something turns them on. The
 * controller must already be in the scene. The calendar has to be built before the farewell note,
 * which watches the last day's claimed mark.
 */
#include "scenes/cast/Cast.h"
#include "scenes/flow/Visibility.h"
#include "scenes/meta/MenuPage.h"
#include "scenes/rewards/Rewards.h"
#include "flow/GameplayController.h"
#include "flow/Prizes.h"
#include "ui/tween/TweenVector.h"

namespace scenes {
namespace {

using game::GameplayController;
using game::Gift;

constexpr int kDaysInRow = 3;
// Days count from 0 in the code and from 1 in the captions.
constexpr int kLastDay = game::kDailyRewardDays - 1;
constexpr Vec2 kCellSize{144, 156};
constexpr Vec2 kCellPitch = kCellSize + Vec2(10);
constexpr float kButtonRow = -286;

/// A larger amount gets a richer picture.
std::string pictureOf(const Gift& gift) {
  // One diamond shows a single gem and two or more show several. Coins turn into a bag from 50 on,
  // so 49 still shows loose coins.
  if (gift.kind == Gift::Kind::Diamond) return gift.amount > 1 ? "ui/icon/gems" : "ui/gem";
  if (gift.kind == Gift::Kind::Coin) return gift.amount >= 50 ? "ui/icon/coinBag" : "ui/icon/coins";
  // Whatever is neither diamonds nor coins is taken for a costume, and its id must name a
  // CostumeSkinId.
  return itemIcon(game::StaticKeyEnum::getEnumValue<game::StaticKeyEnum::CostumeSkinId>(gift.id));
}

Node addReward(Node cell, const Gift& gift, float x) {
  const Node reward = kit::box(cell, "Reward", kit::at(x, -10, 0, 0));
  const std::string picture = pictureOf(gift);
  kit::icon(reward, picture, {0, 10}, Pictures::size(picture).x * 1.15f);
  // Currencies show their amount; a costume has none, so it gets a fixed word.
  kit::label(reward, gift.isCurrency() ? gift.value() : "Armor",
             {.rect = kit::at(0, -40, 120, 34), .size = 28});

  auto& pulse = reward.add<game::TweenScaleToNoneReset>();
  pulse.valueFrom = Vec3(1);
  pulse.valueTo = Vec3(1.1f);
  pulse.tweenTime = 0.5f;
  pulse.easeType = Ease::InOutSine;
  pulse.loopType = Loop::PingPong;
  // Off at first. The node is returned and kept in the day's `rewards`, through which the
  // animation can be switched on.
  pulse.setEnabled(false);
  return reward;
}

Node addClaimableMark(Node cell) {
  const Node mark = kit::box(cell, "Claimable").hidden();
  // The negative inset lets the halo reach 10 beyond the cell on each side.
  kit::picture(mark, "ui/frame/halo", RectDef::filling(-10), palette::gold);
  kit::picture(mark, "ui/frame/cellGold");
  kit::rays(mark, {0, -4}, 150, palette::white.withAlpha(0.9f));
  return mark;
}

// The tick pops in within the mark, while the mark as a whole is what gets shown or hidden.
Node addClaimedMark(Node cell) {
  const Node mark = kit::picture(cell, "ui/frame/cellGreen");
  kit::popIn(kit::icon(mark, "ui/mark/tick", {-26, 30}, 44, Anchor::bottomRight));
  return mark.hidden();
}

/// Two rows of three days, and the last day across the third.
RectDef placeOf(int day) {
  // Day 0 is at (-154, 166), day 4 in the centre at (0, 0), and the last day, in row 2, at (0,
  // -166).
  const int row = day / kDaysInRow;
  const float y = kCellPitch.y * static_cast<float>(1 - row);
  // Tested before the column is worked out, since the last day would otherwise land in the left
  // one. Its width, 144 + 2 * 154 = 452, spans all three columns.
  if (day == kLastDay) return kit::at(0, y, kCellSize.x + 2 * kCellPitch.x, kCellSize.y);
  return kit::at(kCellPitch.x * static_cast<float>(day % kDaysInRow - 1), y, kCellSize.x,
                 kCellSize.y);
}

game::DailyRewardParts::Day addDay(Node week, int day) {
  const Node cell =
      kit::picture(week, day == kLastDay ? "ui/frame/cellBlue" : "ui/frame/cell", placeOf(day));
  // Both marks hold a picture as large as the cell, so they are made ahead of the caption and the
  // rewards, which then come later among the cell's children.
  game::DailyRewardParts::Day parts{
      .cell = cell, .claimableMark = addClaimableMark(cell), .claimedMark = addClaimedMark(cell)};
  kit::print(cell, fmt::format("Day {}", day + 1),
             {.rect = kit::at(0, -24, 120, 28, Anchor::top), .size = 24});
  // Rewards stand 130 apart around the centre: a single gift is at 0, while two are at 65 and -65,
  // with the first on the right.
  const std::vector<Gift> gifts = game::dailyGifts(day);
  // From right to left.
  float x = 65.f * static_cast<float>(gifts.size() - 1);
  for (const Gift& gift : gifts) {
    parts.rewards.push_back(addReward(cell, gift, x));
    x -= 130;
  }
  return parts;
}

void addCalendar(Node body, game::DailyRewardParts& parts) {
  const Node sheet = kit::popIn(kit::picture(body, "ui/frame/panel", kit::at(0, 58, 512, 560)));
  const Node week = kit::box(sheet, "Week", kit::at(0, 5, 0, 0));
  // Added in order, so a position in `days` is the day's number and the last element is the last
  // day.
  for (int day = 0; day < game::kDailyRewardDays; ++day) parts.days.push_back(addDay(week, day));
}

// The two claim buttons stand side by side, with 16 between them. The third button is 400 wide in
// the same row and would cover both, so it is meant to be shown in their place.
void addButtons(const MenuPage& page, GameplayController& game) {
  game::DailyRewardParts& parts = game.dailyParts;
  parts.claimButton =
      kit::button(page.body, {.name = "claimDailyReward",
                              .rect = kit::at(-146, kButtonRow, 200, 88),
                              .text = "Claim",
                              .onClick = kit::call(game, &GameplayController::claimDailyReward)});
  parts.claimX2Button = kit::pulse(
      kit::button(page.body, {.name = "claimX2DailyReward",
                              .rect = kit::at(108, kButtonRow, 276, 88),
                              .tone = kit::Tone::Purple,
                              .text = "Claim x2",
                              .video = true,
                              .onClick = kit::call(game, &GameplayController::claimX2DailyReward)}),
      1.03f);
  parts.claimedTodayButton = kit::button(page.body, {.name = "close",
                                                     .rect = kit::at(0, kButtonRow, 400, 88),
                                                     .tone = kit::Tone::Blue,
                                                     .text = "See you tomorrow!",
                                                     .onClick = kit::hide(page.root)});
}

/// Takes the buttons' place once the last day is claimed.
void addFarewell(Node body, Node lastClaimedMark) {
  const Node note =
      kit::label(body, "You collected every gift!",
                 {.rect = kit::at(0, kButtonRow, 460, 50), .size = 34, .color = palette::lemon})
          .object();
  // The note follows the mark's visibility. Both start hidden, so they agree before the first
  // change arrives.
  lastClaimedMark.add<Visibility>().changed.add(
      note.hidden().ref(), [note](bool isClaimed) { note->setActive(isClaimed); });
}

}  // namespace

void buildDailyReward(Node scene) {
  auto& game = scene.find<GameplayController>();
  const MenuPage page =
      addMenuPage(scene, {.name = "dailyRewardPanel",
                          .title = "Daily gifts",
                          .button = {.rect = kit::at(56, 110, 76, 76, Anchor::left),
                                     .tone = kit::Tone::Gold,
                                     .text = "Daily",
                                     .icon = "ui/icon/daily"}});
  addCalendar(page.body, game.dailyParts);
  addButtons(page, game);
  // Needs the finished calendar: back() on an empty list of days would be undefined.
  addFarewell(page.body, game.dailyParts.days.back().claimedMark);
  game.dailyRewardPanel = page.root;
  game.dailyParts.counters = {page.wallet.coinIcon, page.wallet.gemIcon};
  // Relies on the red dot being the first child of the menu button.
  game.redDotHintDailyReward = {page.menuButton->child(0)};
}

}  // namespace scenes
