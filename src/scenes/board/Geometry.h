#pragma once

#include "engine/draw/Graphic.h"

#include <array>

/// The measures of the board, in world units.
namespace scenes::geometry {

/// A length in a picture.
constexpr float pixels(float count) { return count / engine::pixelsPerUnit; }

inline constexpr float groundY = -5;
inline constexpr int towerCount = 8;
inline constexpr int floorsPerTower = 5;
inline constexpr float firstTowerX = -1.8f;
inline constexpr float towerSpacing = 3.6f;
inline constexpr float floorHeight = 2;
inline constexpr float towerWidth = 3.28f;
inline constexpr float roomWidth = 2.8f;
/// What stands on a floor stands this far above its origin.
inline constexpr float slabHeight = 0.14f;
/// By `FloorPosType`.
inline constexpr std::array anchorX{-0.85f, -0.05f, 0.65f, 1.05f};

/// The most that a camera ever shows: a 3:4 screen, zoomed out for a giant boss.
inline constexpr float widestView = 16;
/// Of scenery colliders, so that nothing that tumbles can miss them.
inline constexpr float colliderDepth = 60;

}  // namespace scenes::geometry

/// The board's layers of drawing. Objects and characters are at 0.
namespace scenes::order {

inline constexpr int sky = -100;
inline constexpr int heavens = -90;
inline constexpr int farLand = -80;
inline constexpr int nearLand = -70;
inline constexpr int roof = -30;
inline constexpr int room = -20;
inline constexpr int highlight = -5;
inline constexpr int halo = -2;
inline constexpr int gate = 5;
inline constexpr int debris = 8;
inline constexpr int ground = 10;
inline constexpr int effect = 20;
inline constexpr int badge = 30;
inline constexpr int seed = 200;

}  // namespace scenes::order
