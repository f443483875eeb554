#pragma once

#include "data/Prelude.h"
#include "data/StaticVar.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class Image;
class ScrollBar;
class Text;
}  // namespace engine

namespace game {

struct CurveMoveDef {
  ObjectRef target;
  Vec3 destination;
  float maxOffset = 0;     ///< The bulge, in world units.
  float time = 1;          ///< The move lasts 0.61 of this.
  std::string type = "X";  ///< "X" bulges sideways and "Y" upwards; any other arrives at once.
  Action isDone;
  float delayTime = 0;
  bool isDontDestroy = false;
  bool isRotate = false;   ///< Turns the target along its path.
  bool isDisable = false;  ///< Deactivates the target after `isDone`.
  Lifetime scope;          ///< The move stops where it is when this ends.
};

struct ThrowDef {
  ObjectRef target;
  Vec3 destination;
  float maxOffset = 0;  ///< The extra scale at the middle: 0.5 is half as large again.
  float time = 1;
  Action onDone;
};

struct JumpDef {
  ObjectRef target;
  Vec3 destination;
  float maxOffset = 0;
  float time = 1;
  int type = 0;  ///< 0 bulges vertically, any other horizontally.
  Action onDone;
  float delayTime = 0;
  bool isDontDestroy = false;
};

struct FlyToTargetDef {
  ObjectRef effectParticle;  ///< Its children are bursts. Without it, a single icon flies.
  float delay = 0;           ///< From the burst to the launch.
  ObjectRef start;
  ObjectRef effectPool;  ///< Its children are the icons.
  ObjectRef target;
  float timeFly = 1;
  int value = 0;
  int type = 0;        ///< 0 pays coins; any other only flies.
  float timeWait = 0;  ///< Before the burst.
};

struct FlownIcon {
  int share = 0;
  int type = 0;
  ObjectRef icon;
};

struct CountNumberDef {
  float timeDelay = 0;  ///< Between two steps.
  Ref<Text> text;
  int start = 0;
  int finish = 0;
  int count = 0;
  Action onFinish;
  Action onStep;
};

struct ValueTweenDef {
  Ease easeType = Ease::Linear;
  float from = 0;
  float to = 1;
  float time = 1;
  float delay = 0;
  std::function<void(float)> funcUpdate;
};

struct RewardPackEntry {
  int type = 0;  ///< 0 gold, 1 gear, 2 an item.
  int count = 0;
  std::string itemId;
};

/// What every screen of the gameplay scene shares: the fit to the screen, counters, notices, click
/// blockers, sound, motion effects and popups. Its waits are in game time and end with the scene.
class UIController final : public Component {
 public:
  static inline Ref<UIController> instance;

  /// Whether D erases the save and R reloads the scene.
  bool hasDebugKeys = false;

  // Fitting the screen (Shell.cpp)

  std::vector<Ref<Canvas>> canvas;
  std::vector<Ref<Camera>> cameras;  ///< Kept at the main camera's size.
  float rateScreenToCamera = 0;      ///< The camera's size over the screen's diagonal in pixels.
  float defaultCameraSize = 0;

  /// Fits the cameras and canvases, now and whenever the screen is resized.
  void setOrthographicSize(float size);
  void setupCamPer(float horizontalFieldOfView);

  // Counters (Shell.cpp)

  std::vector<ObjectRef> coinPos;
  std::vector<ObjectRef> diamondPos;
  std::vector<ObjectRef> keyBoxPos;

  void setCoin();
  void setDiamond();
  void setKeyBox();

  // Notices, blockers and covers (Shell.cpp)

  ObjectRef noticationTextPanel;
  Ref<Text> noticationText;
  ObjectRef noInternetNoticationObject;
  ObjectRef adsNotReadyNoticationObject;
  ObjectRef notRaycast;      ///< Up for a moment after a button press.
  ObjectRef notRaycastItem;  ///< Raised and lowered around moves and rewards.
  ObjectRef whiteFade;       ///< Plays when it is activated, and ends by itself.
  ObjectRef loadingAdsPanel;

  /// Shows the notice until the player dismisses it, or for `time` seconds.
  void setNoticationText(std::string text, std::optional<float> time = {});
  void setNoInternetNoti();
  void setAdsNotReadyNoti();
  /// Tells the player why there is no video.
  void setNotiAds();
  void setNotRaycastItem(bool isActive);
  void setNotRaycast();

  // Delays (Shell.cpp)

  void delayInvoke(Action action, float timeDelay, Lifetime scope = nullptr);
  void delaySetActive(ObjectRef target, float time = 0.25f, bool isActive = true,
                      Lifetime scope = nullptr);
  static Sequence delayCountNumber(CountNumberDef def);

  // Small operations for scenes to bind (Shell.cpp)

  static void pause(bool isPaused);
  static void setScroll0f(ScrollBar& bar);
  static void setScroll0_25f(ScrollBar& bar);
  static void setScroll0_5f(ScrollBar& bar);
  static void setScroll0_75f(ScrollBar& bar);
  static void setScroll1f(ScrollBar& bar);
  /// Makes the text transparent.
  static void setColorText(Text& text);
  static void setNoticationGold(Text& text, int gold);
  /// Logs where the menu's children are.
  static void scroll_3MenuCenter(const Object& menu);
  /// These two can be bound, and change nothing.
  static void setEffectSkill(std::string_view /*nameEffect*/, Vec2 /*position*/) {}
  static void setCountGold(Text& /*text*/) {}

  // Leaving the scene, the rate prompt and links (ShellExits.cpp)

  ObjectRef loadingScenePanel;  ///< Optional.
  ObjectRef ratePanel;

  /// 0 reloads the loading scene and 1 the gameplay scene, behind the loading cover.
  void reset(int sceneIndex);
  void reset(std::string_view nameScene);
  /// Each of the three display parts may be absent.
  static Sequence loadScene(std::string sceneName, ObjectRef loadingPanel, Ref<Text> textProcess,
                            Ref<Image> imageProcess);

  /// The player accepts the rate prompt.
  void showRateGame();
  /// The player declines it. Closing the prompt is left to the scene.
  void notRate();
  void rateGame();
  void openUrl(std::string_view url);
  void openTerm();
  void openPolicy();

  // Sound, music and vibration (ShellSound.cpp)

  ObjectRef settingPanel;

  void onSound(StaticVar::keySound sound);
  /// Music is neither started nor stopped while the game is paused.
  void onMusic(StaticVar::keyMusic music);
  void offMusic(StaticVar::keyMusic music);
  void onVibrate(int milliseconds);
  void vibrate();
  /// The feedback of a button: a buzz, a click and the brief blocker.
  void buttonMusic();
  void setSound();
  void setMusic();
  void setVibration();

  // Motion effects (ShellMotion.cpp)

  ObjectRef effectGameplayPool;
  float JumpProgress1 = 0;

  void CurveMove(CurveMoveDef def);
  /// The target is destroyed when it lands.
  void Throw(ThrowDef def);
  /// Stops the jump before it, leaving that one's target where it is.
  void Jump1(JumpDef def);

  /// Splits `value` into `count` shares that add up to it.
  static std::vector<int> caculatorEffectCount(int count, int value);
  void gameObjectFlyToTarget(FlyToTargetDef def);
  void gameObjectFlyToTargetCanvas(FlyToTargetDef def);
  void gameObjectFlyToTargetDone(FlownIcon flown);
  /// Activates a free effect of that name; none if there is no such effect or none is free.
  ObjectRef setEffect(std::string_view nameEffect, Vec2 position);

  // Popups and shakes (ShellPopups.cpp)

  Ease tweenEaseTypeOff = Ease::OutQuint;
  ObjectRef popupEarn;
  ObjectRef popupEarnPack;
  /// The icon of each item by its id; an id that is not here keeps the slot's own picture.
  std::map<std::string, std::string, std::less<>> itemIcons;

  static void popupScale(ObjectRef popup, Vec2 from = {}, float time = 0.5f);
  static void popupScaleHorizontal(ObjectRef popup);
  static void popupScaleVertical(ObjectRef popup, float time = 0.5f);
  /// Pauses the game once the popup is open.
  static void popupScalePause(ObjectRef popup);
  /// A closed popup is deactivated when it has shrunk.
  void popupScaleOff(ObjectRef popup, Vec2 to = {}, float time = 0.4f);
  void popupScaleHorizontalOff(ObjectRef popup);
  void popupScaleVerticalOff(ObjectRef popup);

  static void ShakePosition(ObjectRef target, Vec2 amount = {0.2f, 0}, float time = 0.2f,
                            float delay = 0);
  /// Despite its name it shakes the position too.
  static void ShakeRotation(ObjectRef target, Vec2 amount = {0.2f, 0}, float time = 0.2f);
  static void shakeCamera(Vec2 amount, float time, float delay);
  /// Sends the target off to the right and deactivates it.
  void fly(ObjectRef target);
  void tweenValueTo(ValueTweenDef def);

  void setPopupEarn(int gold, int gear, std::string_view itemID, int itemCount);
  void setPopupEarnPack(const std::vector<RewardPackEntry>& entries);

 private:
  enum class FlySpace { World, Canvas };

  void whenCreated() override;
  void whenStarted() override;
  void update() override;

  void fitScreen();
  void refitScreen();
  Sequence jump(JumpDef def);
  Sequence flyToTarget(FlyToTargetDef def, FlySpace space);
  void launchBurst(const FlyToTargetDef& def, Object& burst, FlySpace space);
  void launchIcon(const FlyToTargetDef& def, FlownIcon flown, FlySpace space);
  void showItemIcon(const Object& reward, std::string_view itemId) const;

  std::optional<float> fitSize_;
  SequenceHandle activeJump1;
};

}  // namespace game
