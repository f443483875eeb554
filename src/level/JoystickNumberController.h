#pragma once

#include "data/Prelude.h"

namespace engine {
class Camera;
}

namespace game {

class PlayerCharacterController;

/// The drag: picks the hero up, lights the floors that he could land on, and hands the drop over to
/// the level.
class JoystickNumberController final : public Component {
 public:
  static inline Ref<JoystickNumberController> instance;

  Ref<Camera> mainCamTouch;
  bool isJoystick = false;                                   ///< The input is on.
  bool isAttacking = false;                                  ///< Refuses a grab all the same.
  Ref<PlayerCharacterController> playerCharacterController;  ///< None without a board.
  bool isHold = false;
  ObjectRef floorDragTransform;  ///< The floor that he would land on now, if any.

  /// Also lets go of the hero, without a drop.
  void disableJoystick();
  void checkMove();
  /// Aims at the floor under this world position, and lights the floors accordingly.
  void checkFloorNear(Vec3 pointer);
  /// False only behind a closed gate.
  static bool checkGateUnlock(ObjectRef floor);
  /// Whether a tutorial hint points somewhere else. Hides a hint that has been followed.
  bool checkHint();
  /// Whether the board under the pointer is free of panels and popups.
  static bool checkPanelOvercast();
  static void resetFloorHighlight();
  /// Whether `pos_1` lies strictly inside a box about `pos_2`. The offsets are (least, most).
  static bool checkNearArea(Vec3 pos_1, Vec3 pos_2, Vec2 offsetX, Vec2 offsetY);

 private:
  void whenCreated() override;
  void update() override;
  void lateUpdate() override;

  bool isGrabbed(Vec3 pointer);
  void grab();
  void drop();
  void moveToAimedFloor();
  void land();
  void startMoveAfterAd();

  bool isPressedOnButton_ = false;  ///< On one that hangs in front of the hero.
};

}  // namespace game
