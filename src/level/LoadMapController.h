#pragma once

#include "data/LevelData.h"
#include "data/Prelude.h"
#include "engine/core/Scope.h"
#include "engine/tween/Curve.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class EnemyCharacterScript;
class PlayerCharacterController;

/// Towers count from the left and floors from the bottom, both from 0.
struct FloorId {
  int tower = -1;
  int floor = -1;

  bool operator==(const FloorId&) const = default;
};

inline constexpr FloorId kNoFloor;

/// An entry's way from one floor to another, or off the board.
struct FloorChange {
  FloorId oldFloorId;
  StaticKeyEnum::FloorPosType oldFloorPosType{};
  FloorId newFloorId = kNoFloor;
  StaticKeyEnum::FloorPosType newFloorPosType{};
  bool isDisable = false;      ///< Hides an object that leaves the board...
  float timeDelayDisable = 0;  ///< ...after this many seconds.
};

/// A push to pieces of debris: along `direction`, and a little away from `centerPoint`.
struct Burst {
  Vec3 centerPoint{0};
  Vec3 direction{0};
  float forceOffset = 0;  ///< The size of the impulse.
  float gravity = 0;      ///< The pieces' gravity scale from then on.
};

/// Builds the board of a level and plays out every move on it, up to the win or the lose panel. The
/// rules read and edit the working copy of the level, which the gameplay controller holds. Each
/// topic below has a source file of its own.
class LoadMapController final : public Component {
 public:
  static inline Ref<LoadMapController> instance;

  using Hero = Ref<PlayerCharacterController>;
  using Enemy = Ref<EnemyCharacterScript>;

  // The level's life (LoadMapController.cpp)

  /// Whatever must end when the player leaves the level, its end panels included.
  Scope levelScope;
  /// Whatever must also end when the board is cleared.
  Scope boardScope;

  /// Stops all that the level is doing and undoes what it did to the camera's follower, to gravity
  /// and to the captions. The board stays until it is cleared.
  void cancelLevel();

  // The board (MapBuild.cpp)

  ObjectRef mapPos;
  /// The children of a tower set: 0 scenery, 1 the towers, 2 parking, 3 the ground border.
  ObjectRef mapTowerClassic;
  ObjectRef mapTowerCastle;
  ObjectRef mapTransform;       ///< The set in use.
  ObjectRef mapTowerTransform;  ///< Its children are the towers, and theirs the floor roots.
  ObjectRef draftPos;           ///< Where whatever leaves the board is parked.
  ObjectRef groundBorder;

  /// Takes three physics steps. The two copies are alike, and the objects are bound into the
  /// second.
  Sequence instantiateMapIEnumerator(std::shared_ptr<LevelDataScriptable> levelDataStart,
                                     std::shared_ptr<LevelDataScriptable> levelDataCurrent);
  void instantiateMap(std::shared_ptr<LevelDataScriptable> levelDataStart,
                      std::shared_ptr<LevelDataScriptable> levelDataCurrent);
  void clearMap();

  // Floors and slots (Slots.cpp)

  std::vector<ObjectRef> listNativeAdsIngame;

  /// kNoFloor for a floor object that is not on the board.
  static FloorId getFloorByTransform(ObjectRef floorTransform);
  static ObjectRef getPosParent(ObjectRef floorTrasform, StaticKeyEnum::FloorPosType posType);
  /// The object keeps its place in the world.
  void objectDataChangeFloor(const FloorChange& change);
  /// Shortly afterwards, shows the ad boards that nothing stands in front of and hides the rest.
  void setNativeAdsIngame();
  static bool hasRoomForAd(ObjectRef adBoard);

  // A move (Turn.cpp). It ends exactly once: with doneActionObject(), or with the level.

  SequenceHandle actionObjectCoroutine;

  /// Resolves the floor that the hero stands on.
  void startMove();
  Sequence checkFloorObject(ObjectRef floorCurrentTransform);
  void actionObject(FloorId floorCurrentId, int posIndex);
  void doneActionObject();
  void continueJoystick();

  // Emptied floors cross over to the player's tower (FloorTransfer.cpp)

  /// How many seconds the floors will be moving, if any do.
  std::optional<float> checkMoveFloorEmpty();
  Sequence moveEmptyFloor(FloorId floorEmpty, float timeMoveFloor);
  Sequence moveChangeFloor(FloorId floorChange, float timeMoveFloor);

  // What follows a move (Progression.cpp)

  int towerInteractive_1 = -1;  ///< The player's tower.
  int towerInteractive_2 = -1;  ///< The one that he plays against.

  Sequence checkEmptyEnemyTowerInteractive();
  /// Whether it has started something that takes the move over.
  bool autoLastAction();

  // Fights (EnemyFight.cpp)

  Sequence attackEnemyCounterVailingAttack(Hero hero, FloorId floorCurrentId,
                                           FloorPosData floorPosData);
  static void sfxWeapon(StaticKeyEnum::WeaponsId weaponsId);
  static void soundEnemyAttack(std::string_view enemyId);
  static void setBloodEffect(std::string_view nameEffect, Vec3 pos);
  static void resetCharacterJoint(ObjectRef g);

  // Pick-ups and traps (PickUps.cpp). `offsetDirection` leads from the hero's anchor to the slot's.

  bool isGetKeyBox = false;

  Sequence buffItemGet(Hero hero, FloorId floor, FloorPosData slot, Vec2 offsetDirection);
  Sequence weaponsItemGet(Hero hero, FloorId floor, FloorPosData slot, Vec2 offsetDirection);
  Sequence weaponsItemGetReward(Hero hero, FloorId floor, FloorPosData slot, Vec2 offsetDirection);
  Sequence keyBoxGet(Hero hero, FloorId floor, FloorPosData slot, Vec2 offsetDirection);
  Sequence gateKeyGet(Hero hero, FloorId floor, FloorPosData slot, Vec2 offsetDirection);
  Sequence ObstacleObjectDamage(Hero hero, FloorId floor, FloorPosData slot, Vec2 offsetDirection);

  // The hero's number (CountUp.cpp)

  /// Counts a label over to a new value. It writes only the text.
  static Sequence changeValue(Ref<Text> textValue, int oldValue, int newValue, float timeDelay);
  /// Changes his number at once, held to 32 bits, while its label counts there.
  void addToNumber(Hero hero, long long gain, float timeDelay = 0);

  // Bonus floors (BonusFloors.cpp)

  Sequence seduceGirlsGet(Hero hero, FloorId floor, FloorPosData slot);
  Sequence treasureBonusGet(Hero hero, FloorId floor, FloorPosData slot);

  // The rescue and the treasure (Goals.cpp)

  Sequence actionSaveGirl(ObjectRef girlSaveGameObject);
  Sequence actionTreasure(ObjectRef treasureGameObject);

  // The giant boss (BossFight.cpp)

  Curve curveScaleCamera;

  Sequence actionGiantBossCounterVailingAttack(Hero hero, Enemy giantBossScript);
  Sequence scaleCamera(float time);

  // Its flight (BossFlight.cpp)

  Vec3 gravityDefault{0};
  Enemy giantBossScriptPunch;
  bool isGiantBossPunch = false;  ///< It is in the air.

  /// Lets the boss fall and wins the level, unless no boss is in the air.
  void endBossFlight();
  static void addForceFloorPart(ObjectRef floorPartParent, const Burst& burst);
  static void addForceFloor_1_Part(ObjectRef item, const Burst& burst);

  // The end of the level (LevelEnd.cpp, EndPanelOpening.cpp)

  ObjectRef completeTextGameObject;
  ObjectRef failedTextGameObject;
  bool isCallWin = false;
  bool isCallLose = false;
  int coinEnd = 0;  ///< What the win panel's buttons pay.

  /// Each runs its sequence in `levelScope`. A level is won or lost once.
  void startWin(bool isSetWinAnim, float timeDelay);
  void startLose();
  Sequence win(bool isSetWinAnim, float timeDelay);
  Sequence lose();
  Sequence winIEnumerator();
  Sequence loseIEnumerator();

 private:
  struct BonusGroup;

  // LoadMapController.cpp
  void whenCreated() override;
  void whenDestroyed() override { restoreGravity(); }

  // MapBuild.cpp
  void chooseTowerSet(StaticKeyEnum::TowerType type);
  void buildTower(int tower, std::vector<FloorData>& floors, std::size_t girlsIndex);
  ObjectRef floorRoot(FloorId id) const;
  /// Where the scenery that a launched boss flies into is put up.
  ObjectRef crashSite() const;
  static void createFloor(FloorData& floor, ObjectRef root);
  void furnish(FloorPosData& slot, ObjectRef floor, std::size_t girlsIndex);
  void placeGiant(const PosDataObject& giant, ObjectRef floor);
  /// A waiting giant stands behind the towers, so that its weapon never hides the floor beside it;
  /// it steps out once that floor has burst.
  static void setGiantBehindTowers(const EnemyCharacterScript& giant, bool isBehind);

  // Slots.cpp
  /// Takes the entry off the board. Without a delay, in seconds, its object stays in view.
  void releaseSlot(FloorId floor, const FloorPosData& slot, std::optional<float> hideAfter);

  // Turn.cpp
  Sequence interactionWith(FloorId floor, const FloorPosData& slot);

  // FloorTransfer.cpp
  /// Brings the spare floor down, or makes a new one if the tower has no such floor.
  void insertGroundFloor(FloorId spare);
  /// Ties the floor at that place in the list to that place in the tower, without moving it.
  const FloorData& seatFloor(FloorId id);

  // Progression.cpp
  int countInPlay(StaticKeyEnum::ObjectType type) const;
  /// Whether something other than enemies holds the player at this pair of towers.
  bool isPairUnfinished() const;
  void advanceTowers();
  void handOver();
  bool facesLastEnemy() const;
  bool claimPrize(StaticKeyEnum::ObjectType prize,
                  Sequence (LoadMapController::*action)(ObjectRef));
  bool challengeGiant();
  bool winIfNoneLeft(StaticKeyEnum::ObjectType group);

  // PickUps.cpp
  Sequence pickUp(Hero hero, FloorId floor, FloorPosData slot, Vec2 offsetDirection,
                  long long gain);
  void offerWeapon(Hero hero, FloorId floor, const FloorPosData& slot);

  // BonusFloors.cpp
  Sequence collectBonus(Hero hero, FloorId floor, FloorPosData slot, BonusGroup group);

  // BossFlight.cpp
  Sequence launchBoss(Enemy boss);
  void restoreGravity();

  // LevelEnd.cpp
  void showAdThen(const char* placement, Sequence (LoadMapController::*panel)());

  SequenceHandle countUp_;
};

}  // namespace game
