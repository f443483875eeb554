#pragma once

#include "data/LevelData.h"
#include "data/Prelude.h"
#include "flow/FlyDef.h"
#include "flow/Gift.h"
#include "flow/PanelParts.h"
#include "flow/RewardParts.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

class PlayerUICharacter;

struct LevelStart {
  float timeDelay = 0;  ///< Seconds before the screen changes.
  bool isChallenge = false;
  int levelChallengeId = -1;
  float timeDelaySound = 0;  ///< Seconds for which the last screen's music may play on.
};

struct MenuReturn {
  float timeDelay = 0;  ///< Seconds before the screen changes.
  bool isChallengePanelShow = false;
  float timeDelaySound = 0;  ///< Seconds before the menu's music.
};

/// Directs the gameplay scene: the way from the menu into a level, through its end panels and back,
/// and the rewards along it. Each topic below has a source file of its own.
class GameplayController final : public Component {
 public:
  static inline Ref<GameplayController> instance;

  // Screens and the level being played (GameplayStart.cpp)

  Ref<Camera> cameraInGame;
  ObjectRef menuPanel;
  ObjectRef ingamePanel;
  ObjectRef winPanel;
  ObjectRef losePanel;
  ObjectRef checkNetworkPopup;
  IngamePanelParts ingameParts;
  ObjectRef hintLv1_0;
  ObjectRef hintLv1_1;
  ObjectRef hintLv2_0;
  ObjectRef hintLv3_0;
  ObjectRef hintLv3_1;
  float timeDelayLoadingScenePanel = 1;  ///< Seconds that the loading cover stays up.

  /// From 0, in the campaign or else among the challenges.
  int levelCurrent = 0;
  bool isPlayChallenge = false;
  std::shared_ptr<LevelDataScriptable> levelDataStart;    ///< As authored. Null before any level.
  std::shared_ptr<LevelDataScriptable> levelDataCurrent;  ///< Changed move by move.

  /// Completes the tutorial's step if it is the current one.
  void setTutorialIsCheckFirstTime(int step);

  // Starting a level (LevelStart.cpp). Each launcher first cancels all that is left of the last
  // one.

  void tapPlay(float timeDelaySound = 0);
  /// Plays the saved campaign level.
  void initPlay(float timeDelay = 0, float timeDelaySound = 0);
  void initPlayChallenge(float timeDelay, int levelChallengeId);
  /// Pans over a wide level, then lets the player drag.
  void startJoystick();
  void setupDataTowerId();
  static std::string getLevelDescription(StaticKeyEnum::TypeLevelTargetWin typeLevelTargetWin);
  void reconnectNetwork();

  // Returning to the menu (MenuReturn.cpp)

  /// In each, child 0 is the caption and child 1 holds the six steps.
  std::vector<ObjectRef> processLevelTransformList;
  bool isShowDaily = false;

  void initStart(MenuReturn how = {});
  void setProcessLevel();

  // The win and lose panels (EndPanels.cpp). Each opening takes one payout or exit.

  WinPanelParts winParts;
  LosePanelParts loseParts;
  int countLvWin = 0;  ///< Wins since the collect button last showed an interstitial.
  std::array<int, 5> valueBonusSpinWinPanel{2, 3, 5, 3, 2};
  SequenceHandle spinWinPanelCoroutine;

  /// Keeps the label at what stopping the arrow now would pay.
  Sequence spinWinPanelIEnumerator(ObjectRef arrowRotate, ObjectRef xBonusBar, Ref<Text> bonusText,
                                   int startCoin);
  /// The multiplier of the zone that holds this world x.
  int getAngleBonus(float pos, ObjectRef xBonusBar) const;
  bool bonusNeedsVideo() const;
  void rewardCoinWinPanel();
  void collectWinPanel();
  void rewardSkipLosePanel();
  void rewardRetryLosePanel();
  void nothankLosePanel();
  void backMenuLosePanel();

  // Native ads (NativeAdSlots.cpp)

  ObjectRef nativeAdsMenu;
  ObjectRef nativeAdsWin;
  ObjectRef nativeAdsLose;

  void showHideNativeMenu(bool isActive);
  void showHideNativeWin(bool isActive);
  void showHideNativeIngame(bool isActive);

  // Flying currency (CurrencyFly.cpp). What is in the air is credited if the scene ends first.

  ObjectRef coinFlyEffectTransform;
  ObjectRef diamondFlyEffectTransform;

  void coinFlyEffect(FlyDef fly);
  void diamondFlyEffect(FlyDef fly);
  Sequence coinFlyEffectIEnumerator(FlyDef fly);
  Sequence diamondFlyEffectIEnumerator(FlyDef fly);

  // Effects and gifts (Gifts.cpp)

  ObjectRef effectTransform;
  ObjectRef rewardPopupPanel;
  GiftSlot rewardPopupSlot;
  std::vector<Ref<PlayerUICharacter>> listPlayerUI;

  /// Plays a free instance of the group of that name in `pool`, if there is one, and returns it.
  static ObjectRef setEffect(ObjectRef pool, std::string_view nameEffect, Vec3 pos);
  /// `t_ListGift` holds the coin, the gem, and the heads, skins, costumes and weapons. `value` is
  /// an amount or an item's name. The label is optional.
  static void setGiftItem(Gift::Kind typeGift, const std::string& value, Ref<Text> textValue,
                          ObjectRef t_ListGift);
  void showRewardGiftPopup(const Gift& gift);
  static std::vector<Gift> getSkinNotUnlock(bool isIncludeSkinColor);
  /// Dresses every visible preview of the hero as the save says.
  void resetCharacterUI();

  // The daily reward (DailyReward.cpp)

  ObjectRef dailyRewardPanel;
  DailyRewardParts dailyParts;
  std::vector<ObjectRef> redDotHintDailyReward;
  bool isCanClaimDailyReward = false;  ///< A claim does not reset it.

  void loadDailyReward();
  void claimDailyReward();
  void claimX2DailyReward();
  Sequence claimDaily(ObjectRef t_Day, bool isX2);

  // The prize roulette (PrizeRoulette.cpp)

  ObjectRef gachaPanel;
  RouletteParts rouletteParts;
  std::array<int, 3> rateGiftGacha{20, 40, 5};  ///< The weights of coins, gems and an item.
  Gift giftGachaReward;

  void rewardWatchGacha();
  Sequence rewardGacha();
  std::vector<Gift> getListGiftGacha();
  void claimGacha();
  Sequence claimGacha(bool isX2);
  void claimRewardX2Gacha();

  // The chests that keys open (KeyBoxes.cpp)

  ObjectRef keyBoxPanel;
  KeyBoxParts keyBoxParts;
  ObjectRef plus3KeyButton;
  ObjectRef endKeyBoxButton;
  bool isWatchPlusKey = false;
  std::vector<Gift> giftKeyBoxData;

  void setKeyBoxPanel();
  void earnKeyBox(ObjectRef chest);
  Sequence earnKeyBoxIEnumerator(ObjectRef chest);
  void watchPlus3Key();

  // Offers before a level (LevelOffers.cpp)

  ObjectRef WeaponsAdsPanel;
  WeaponOfferParts weaponOfferParts;
  ObjectRef RewardAdsPlayPanel;

  /// From the remote configuration; none if what it says of this level makes no sense.
  static std::vector<WeaponsAds> GetWeaponsAdsConfigByLv(int levelId);
  void showWeaponsAdsPanel();
  void watchWeaponsAdsPanel(int weaponIndex);
  void noWeaponsAdsPanel();
  void showAdsPlayPanel();
  void watchAdsPlayPanel();
  void skipAdsPlayPanel();

  // The buttons inside a level (LevelButtons.cpp)

  void rewardRestart();
  void rewardPowerX2();
  void rewardSkip();
  void backMenuIngame();
  void replay(bool isShowInter);
  void nextLevel(bool isShowInter);
  void jumpLv(int jump);
  static void pause(bool isPause);

 private:
  /// What a fly has yet to credit.
  struct Payment {
    Gift::Kind currency;
    int owed;
    std::string source;
  };

  // GameplayStart.cpp
  void whenCreated() override;
  void whenStarted() override;
  Sequence delayActiveScene();
  static bool isTutorialDone();
  /// Ends with the level, or the menu visit, that is under way.
  static Lifetime levelScope();
  void leaveLevel();
  static void stopLevelMusic();
  static void stopScreenMusic();
  static void setDragInput(bool isOn);
  void showButtonGroups(bool isShown);
  static void showTallBar(bool isShown);

  // LevelStart.cpp
  void launch(LevelStart how);
  Sequence initPlayIEnumerator(LevelStart how);
  void beginLevel(const LevelStart& how);
  Sequence buildLevel();
  void warnIfOffline();
  void takeRemoteOffers();
  void openPreLevelScreen();
  void announceLevel();
  Sequence previewLevel(Action isDone);
  Sequence previewKillGiantBoss(Action isDone);

  // MenuReturn.cpp
  Sequence initStartIEnumerator(MenuReturn how);
  void openMenu(bool isChallengePanelShow);

  // EndPanels.cpp
  bool claimEndPanel();
  void payWin(FlyDef fly);
  void offerLoseVideo(LosePanelParts::VideoButton from, const char* placement, const char* source,
                      Action onPaid);
  void hideEndPanels();

  // NativeAdSlots.cpp
  void showNativeAdsLater(std::vector<ObjectRef> slots, bool isActive);
  bool isMenuCovered() const;

  // CurrencyFly.cpp
  void whenQuitting() override { settlePayments(); }
  void whenDestroyed() override { settlePayments(); }
  Sequence flyCurrency(Gift::Kind currency, ObjectRef container, FlyDef fly);
  static void credit(Payment& payment, int share);
  void settlePayments();

  // DailyReward.cpp
  void claimToday(bool isX2);

  // PrizeRoulette.cpp
  void fillRoulette(const std::vector<Gift>& strip);
  void claimShownPrize(bool isX2);

  // LevelOffers.cpp
  bool weaponNeedsVideo() const;
  void takeWeapon(int weaponIndex);
  /// Whether one was open, which makes each opening take a single answer.
  bool closeOffers();

  // LevelButtons.cpp
  Sequence doubleHero();
  static void strengthenHero(int gain);
  void skipLevel();

  // DevelopmentKeys.cpp
  void update() override;

  bool isEndPanelClaimed_ = false;
  // While one of these runs, its panel pays nothing more.
  SequenceHandle dailyClaim_;
  SequenceHandle rouletteTurn_;
  SequenceHandle chestOpening_;
  std::vector<std::shared_ptr<Payment>> payments_;
};

}  // namespace game
