/*
 * Checks the shell as a whole: screen fitting, counters, taps, notices, loading, the store link
 * and popups. Each test acts on the fixture's shell through its public calls or through simulated
 * input, then reads the visible result from texts, active flags and scales. Several of them pause
 * the game first, since the tap blocker and the loading of a scene must go on regardless.
 */
#include "ShellFixture.h"
#include "toolkit/ZepCommonConst.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace game {
namespace {

namespace kit = scenes::kit;
using testing::ElementsAre;
using testing::EndsWith;
using Shell = ShellFixture;

TEST_F(Shell, FitsEveryScreenAgainWhenItIsResized) {
  struct Case {
    int width, height;
    float size, match;
  };
  shell->setOrthographicSize(0.4f);
  // On tall screens the size follows the height over the width: 6.4 * 1800 / 1920 = 6. One pixel
  // less falls below 5 to 3, where the size follows the width over the height instead and the
  // canvas matches the other side. So 2048 by 1536 gets a larger size than 1799 by 1080.
  for (const Case& c : {Case{1080, 1920, 6.4f, 0}, Case{1080, 1800, 6, 0},
                        Case{1080, 1799, 6.8305f, 1}, Case{1536, 2048, 8.5333f, 1}}) {
    SCOPED_TRACE(c.height);
    Screen::resize(c.width, c.height);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3);
    EXPECT_NEAR(shell->defaultCameraSize, c.size, 1e-3);
    EXPECT_NEAR(shell->rateScreenToCamera, c.size / std::hypot(c.width, c.height), 1e-6);
    EXPECT_EQ(canvas->get<Canvas>()->matchWidthOrHeight, c.match);
  }

  // The zoom is kept as a factor. The new screen has the shape of the first case, whose size is
  // 6.4, and 6.4 * 2 = 12.8.
  camera->orthographicSize *= 2;
  Screen::resize(540, 960);
  EXPECT_NEAR(camera->orthographicSize, 12.8, 1e-3) << "a zoom is kept";
}

TEST_F(Shell, CountersShowTheSave) {
  const Node wallet = kit::wallet(canvas).root;
  const Node keys = kit::keySlots(canvas, {});
  save->changeCoin(1240, "");
  save->setValueNode("Diamond", 36, true);
  shell->setDiamond();
  EXPECT_THAT(textsIn(wallet), ElementsAre("1240", "36"));

  // A count outside the three slots is clamped: -1 lights none and 5 lights all three.
  for (const auto& [held, lit] : {std::pair{-1, 0}, {1, 1}, {5, 3}}) {
    save->setValueNode("KeyBox", held, true);
    shell->setKeyBox();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(keys->childAt({i, 0})->isActive(), i < lit) << held;
  }
}

TEST_F(Shell, ADoubleTapActsOnceAndTheNextTapActsAgain) {
  int clicks = 0;
  kit::button(canvas, {.name = "count", .onClick = [&] { ++clicks; }});
  const Vec2 middle = Screen::size() / 2.f;
  frames();

  tap(middle);
  tap(middle);
  EXPECT_EQ(clicks, 1);
  // The blocker raised by the first tap is gone after 0.2 seconds.
  run(0.2f);
  tap(middle);
  EXPECT_EQ(clicks, 2);

  run(0.25f);
  // The third click raises the blocker while the game is paused, and the fourth gets through only
  // if the blocker's timer runs on regardless.
  UIController::pause(true);
  tap(middle);
  run(0.25f);
  tap(middle);
  EXPECT_EQ(clicks, 4) << "a paused game must not leave the blocker up";
}

TEST_F(Shell, TheAdNoticeNamesTheCauseAndLeavesByItself) {
  shell->setNotiAds();
  EXPECT_TRUE(shell->adsNotReadyNoticationObject->isActive());
  EXPECT_FALSE(shell->noInternetNoticationObject->isActive());

  services.device.isOnline = false;
  shell->setNotiAds();
  // The second call comes 2 seconds after the first, and the check 1 second after that. Without a
  // restart the notice would be gone by then, as the other one is.
  run(2);
  shell->setNotiAds();
  run(1);
  EXPECT_FALSE(shell->adsNotReadyNoticationObject->isActive());
  EXPECT_TRUE(shell->noInternetNoticationObject->isActive()) << "showing it again restarts it";
}

TEST_F(Shell, CountsANumberUpInEvenSteps) {
  const Ref<Text> text = kit::label(canvas, "");
  std::vector<std::string> shown;
  const Action note = [&] { shown.push_back(text->text()); };
  shell->start(UIController::delayCountNumber({.timeDelay = 0.1f,
                                               .text = text,
                                               .finish = 10,
                                               .count = 3,
                                               .onFinish = note,
                                               .onStep = note}));
  run(0.5f);
  // 10 / 3 is cut to steps of 3, and the last step shows the finish itself, not 9, so no remainder
  // is lost.
  EXPECT_THAT(shown, ElementsAre("0", "3", "6", "10"));
}

TEST_F(Shell, ReloadsAPausedGame) {
  Scenes::define({.name = "Gameplay", .steps = {[](Node) {}}});
  // Here 2 brings up no loading panel, while 1 below shows it at 0% and loads Gameplay.
  shell->reset(2);
  EXPECT_FALSE(shell->loadingScenePanel->isActive());

  UIController::pause(true);
  shell->reset(1);
  EXPECT_THAT(textsIn(shell->loadingScenePanel), ElementsAre("0%"));
  EXPECT_TRUE(runUntil([] { return Scenes::activeName() == "Gameplay"; }, 1));
}

TEST_F(Shell, OnlyADeveloperCanEraseTheSave) {
  save->changeCoin(50, "");
  // The order matters: the round that must keep the 50 coins comes before the one that erases
  // them.
  for (const bool isDeveloper : {false, true}) {
    shell->hasDebugKeys = isDeveloper;
    service<InputQueue>().keyDown('D');
    service<InputQueue>().keyUp('D');
    frames(2);
    EXPECT_EQ(save->getCoin(), isDeveloper ? 0 : 50);
  }
}

TEST_F(Shell, OpensTheStoreOfThePlatform) {
  shell->rateGame();
  EXPECT_THAT(services.device.lastLink,
              EndsWith("/store/apps/details?id=" + services.device.applicationId()));

  services.device.platformKind = platform::PlatformKind::IOS;
  // Both spellings give the same link: a missing "id" is put in front and the stray space is
  // dropped.
  for (const char* package : {"123", "id123 "}) {
    ZepToolKit::ZepCommonConst::get().PackageNameIOS = package;
    shell->rateGame();
    EXPECT_THAT(services.device.lastLink,
                AllOf(testing::StartsWith("itms-apps://"), EndsWith("/app/id123")));
  }
}

TEST_F(Shell, APopupOpensToFullSizeAndIsGoneOnceClosed) {
  const Node popup = kit::box(canvas, "Popup").scaled(3);
  UIController::popupScale(popup);
  // The popup shrinks to nothing at once and grows to 1, not back to the 3 it had before.
  EXPECT_EQ(popup->localScale(), Vec3(0));
  run(0.55f);
  EXPECT_EQ(popup->localScale(), Vec3(1));

  shell->popupScaleOff(popup);
  run(0.45f);
  // Closing shrinks x and y only, so z stays at 1.
  EXPECT_EQ(popup->localScale(), Vec3(0, 0, 1));
  EXPECT_FALSE(popup->isActive());
}

TEST_F(Shell, RewardPopupsShowOnlyWhatWasEarned) {
  shell->setPopupEarn(0, 5, "trophy", 0);
  EXPECT_THAT(textsIn(shell->popupEarn->child(0)), ElementsAre("+5"));
  const auto itemIcon = [](ObjectRef reward) {
    return reward->child(0)->child(0)->get<Image>()->shownPicture();
  };
  shell->setPopupEarn(0, 0, "Katana", 1);
  EXPECT_EQ(itemIcon(shell->popupEarn->child(0)->child(2)), "figures/weapons/iconKatana");

  shell->setPopupEarnPack({{0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
  // The second pack must replace the five rewards of the first. The unknown type 9 shows nothing,
  // and an item id that names no known item falls back to the gift picture.
  shell->setPopupEarnPack({{.type = 2, .count = 7, .itemId = "../../../x"}, {.type = 9}, {0, 30}});
  EXPECT_THAT(textsIn(shell->popupEarnPack->child(0)), ElementsAre("7", "30"));
  EXPECT_EQ(itemIcon(shell->popupEarnPack->child(0)->child(0)->child(2)), "ui/icon/gift");
}

}  // namespace
}  // namespace game
