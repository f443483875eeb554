/*
 * Turns a pointer drag into a move of the hero. While the input is on, each update either tries to
 * grab him or pulls him after the pointer and aims anew; lateUpdate() then looks for the release
 * and drops him. The aim travels from checkFloorNear() to drop() in floorDragTransform. A drop on
 * an aimed floor changes his floor first and may show an ad before the move starts. Without an
 * aim, or against a hint, he lands back where he was and the move starts all the same.
 */
#include "level/JoystickNumberController.h"

#include "ads/AdsController.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "level/BuffItemScript.h"
#include "level/Feedback.h"
#include "level/FloorView.h"
#include "level/PlayerCharacterController.h"
#include "level/Rules.h"
#include "toolkit/TrackingNames.h"
#include "ui/UIController.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

using enum StaticKeyEnum::FloorPosTypeEnum::FloorPosType;
using Highlight = FloorView::Highlight;
using State = StaticKeyEnum::animationKeyPlayerChracter;

// In world units from a floor's origin.
constexpr Vec2 kGrabWidth{-1, 1};
// Reaches further left than the grab does: a floor at x = 5 takes a drop between 3.6 and 6, but a
// grab only between 4 and 6.
constexpr Vec2 kDropWidth{-1.4f, 1};
constexpr Vec2 kFloorHeight{0, FloorView::kHeight};

constexpr float kHangBelowPointer = 0.3f;
constexpr float kHeldDepth = -5;

std::vector<ObjectRef> allFloors() {
  // Without towers the list is empty, so disableJoystick() can clear the highlights even when
  // there is no board.
  const ObjectRef towers = LoadMapController::instance->mapTowerTransform;
  return towers ? FloorView::allIn(towers) : std::vector<ObjectRef>();
}

/// Whether it holds anything but the hero, or than an ad board alone.
bool isWorthVisiting(FloorView floor) {
  // PosLeft is left out because moveToAimedFloor() puts the hero there.
  if (floor.occupant(PosRight) || floor.occupant(PosLastRight)) return true;
  const ObjectRef middle = floor.occupant(PosCenter);
  return middle && middle->tag != "GadsmeAds";
}

ObjectRef interfaceUnderPointer() {
  const UIController& shell = *UIController::instance;
  // These are up only for a moment, and to guard the buttons.
  const std::array passing{shell.notRaycast, shell.loadingScenePanel};
  return Canvas::hitTest(Input::pointer().position, passing);
}

void completeTutorial() {
  constexpr auto kDone = StaticVar::keySaveGame::IsDoneTutorial;
  // The saved key makes this a one-time event: following the last hint again logs nothing.
  if (SaveGame::instance->checkKey(kDone)) return;
  SaveGame::instance->setKey(0, kDone);
  AdsController::instance->logEvent(enumName(ZepToolKit::EventNameTracking::tutorial_complete));
}

}  // namespace

void JoystickNumberController::whenCreated() {
  if (!instance) instance = this;
}

void JoystickNumberController::update() {
  // These flags stop the grab and the drag, but lateUpdate() does not ask them, so a hero who is
  // already held is still dropped on release.
  if (isJoystick && !isAttacking && playerCharacterController) checkMove();
}

// After every update, so that a release is judged by where the pointer was released.
void JoystickNumberController::lateUpdate() {
  if (isHold && Input::pointer().released && playerCharacterController) drop();
}

void JoystickNumberController::disableJoystick() {
  // Clearing isHold keeps lateUpdate() from dropping him later. isAttacking goes too, so setting
  // isJoystick again is enough to allow the next grab.
  isJoystick = isAttacking = isHold = isPressedOnButton_ = false;
  resetFloorHighlight();
}

void JoystickNumberController::checkMove() {
  const Vec3 pointer = mainCamTouch->screenToWorld(Input::pointer().position);
  // A fresh grab runs on into checkFloorNear() in the same update. That replaces the aim left from
  // the last drag before lateUpdate() can act on it.
  if (!isHold && isGrabbed(pointer)) grab();
  if (!isHold) return;

  Object& hero = playerCharacterController->object();
  const Vec3 hanging(pointer.x, pointer.y - kHangBelowPointer, kHeldDepth);
  // Closes half of the remaining gap per update, so 2 units become 1, then 0.5. He trails the
  // pointer, which is why the aim below uses the pointer and not his position.
  hero.setPosition(glm::mix(hero.position(), hanging, 0.5f));
  checkFloorNear(pointer);
}

// The press decides. One outside his floor's box, or on a cover that is not part of the ingame
// panel, can't turn into a grab later. One on a button of that panel is remembered, and grabs him
// once the pointer, still held, has slid clear of the interface.
bool JoystickNumberController::isGrabbed(Vec3 pointer) {
  if (!Input::pointer().pressed) {
    // On a fifth floor he is behind the level's buttons. A tap is theirs, and a drag off one is
    // his.
    if (!Input::pointer().held) isPressedOnButton_ = false;
    return isPressedOnButton_ && checkPanelOvercast();
  }
  // Cleared up front, because a press outside his floor returns before the flag is set again.
  isPressedOnButton_ = false;
  const Vec3 floor = playerCharacterController->floorCurrent->position();
  if (!checkNearArea(pointer, floor, kGrabWidth, kFloorHeight)) return false;
  const ObjectRef cover = interfaceUnderPointer();
  isPressedOnButton_ = cover && cover->isInside(*GameplayController::instance->ingamePanel);
  return checkPanelOvercast();
}

void JoystickNumberController::grab() {
  isHold = true;
  isPressedOnButton_ = false;
  playerCharacterController->setAnim(
      {.nameAnimation = stateName(State::StartLanding), .crossFadeTime = 0.1f});
  feedback::play(feedback::Sound::Hold);
}

// Aiming and lighting have different conditions. An open floor under the pointer takes the drop
// even if it has no walls or nothing on it, but then it stays unlit.
void JoystickNumberController::checkFloorNear(Vec3 pointer) {
  floorDragTransform = nullptr;
  for (const ObjectRef floor : allFloors()) {
    if (!floor->isActive()) continue;
    const bool isOpen = checkGateUnlock(floor);
    const bool isAimedAt = checkNearArea(pointer, floor->position(), kDropWidth, kFloorHeight);
    // The loop goes on after a match, since the remaining floors still need their markers set. If
    // two floors matched, the later one would win.
    if (isOpen && isAimedAt) floorDragTransform = floor;

    const FloorView view(floor);
    const bool isLit = isOpen && view.hasWalls() && isWorthVisiting(view);
    view.setHighlight(!isLit      ? Highlight::None
                      : isAimedAt ? Highlight::Aimed
                                  : Highlight::Reachable);
  }
}

bool JoystickNumberController::checkGateUnlock(ObjectRef floor) {
  // Only the centre anchor can hold a gate that counts here. An empty anchor, or an object without
  // a BuffItemScript, leaves the floor open.
  const ObjectRef middle = FloorView(floor).occupant(PosCenter);
  const Ref<BuffItemScript> item = middle ? middle->get<BuffItemScript>() : nullptr;
  return !item || !item->isClosedGate();
}

bool JoystickNumberController::checkHint() {
  if (!floorDragTransform) return false;
  const GameplayController& game = *GameplayController::instance;
  const std::pair<ObjectRef, FloorId> hints[] = {{game.hintLv1_0, {1, 0}},
                                                 {game.hintLv1_1, {1, 1}},
                                                 {game.hintLv2_0, {1, 0}},
                                                 {game.hintLv3_0, {0, 0}},
                                                 {game.hintLv3_1, {0, 0}}};
  // Only the first visible hint is judged. With hintLv1_1 showing, a drop on tower 1, floor 0
  // returns true and the hint stays; a drop on tower 1, floor 1 hides it and completes the
  // tutorial.
  for (const auto& [hint, floor] : hints) {
    if (!hint->isActiveInHierarchy()) continue;
    if (floor != LoadMapController::getFloorByTransform(floorDragTransform)) return true;
    hint->setActive(false);
    if (hint == game.hintLv1_1) completeTutorial();
    break;
  }
  return false;
}

bool JoystickNumberController::checkPanelOvercast() {
  return !UIController::instance->loadingAdsPanel->isActive() && !interfaceUnderPointer();
}

void JoystickNumberController::resetFloorHighlight() {
  for (const ObjectRef floor : allFloors()) FloorView(floor).setHighlight(Highlight::None);
}

bool JoystickNumberController::checkNearArea(Vec3 pos_1, Vec3 pos_2, Vec2 offsetX, Vec2 offsetY) {
  const auto isBetween = [](float value, float origin, Vec2 range) {
    return value > origin + range[0] && value < origin + range[1];
  };
  return isBetween(pos_1.x, pos_2.x, offsetX) && isBetween(pos_1.y, pos_2.y, offsetY);
}

void JoystickNumberController::drop() {
  isHold = false;
  resetFloorHighlight();
  const bool isHit = floorDragTransform && !checkHint();
  // Must come before land(), which glides him to the zero point of whatever parent he has by then.
  if (isHit) moveToAimedFloor();
  land();
  isHit ? startMoveAfterAd() : LoadMapController::instance->startMove();
}

void JoystickNumberController::moveToAimedFloor() {
  // Read before floorCurrent is replaced, because the same call supplies the new id afterwards.
  const FloorId from = rules::heroFloorId();
  playerCharacterController->floorCurrent = floorDragTransform;
  LoadMapController::instance->objectDataChangeFloor({.oldFloorId = from,
                                                      .oldFloorPosType = PosLeft,
                                                      .newFloorId = rules::heroFloorId(),
                                                      .newFloorPosType = PosLeft});
}

void JoystickNumberController::land() {
  Tween::moveLocalTo(playerCharacterController->object(), Vec3(0), {.time = 0.1f});
  playerCharacterController->act(stateName(State::EndLanding), 0.1f, 0.2f);
  feedback::play(feedback::Sound::TouchGround);
}

void JoystickNumberController::startMoveAfterAd() {
  constexpr const char* kPlacement = "inter_ingame";
  const Ref<LoadMapController> map = LoadMapController::instance;
  AdsController& ads = *AdsController::instance;
  const bool showsAd = ads.getRemoteConfig(KeyRemoteConfig::is_show_inter_ingame, false) &&
                       ads.CheckShowInter(kPlacement);
  if (!showsAd) return map->startMove();
  // Keeps him from being grabbed while the ad is up and his move has not started. The callback is
  // tied to boardScope, so it lapses if the level is cancelled meanwhile.
  isJoystick = false;
  ads.ShowIntersitialAdWithCheck(kPlacement, boundTo(map->boardScope, [map] { map->startMove(); }));
}

}  // namespace game
