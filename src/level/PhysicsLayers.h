#pragma once

namespace game::PhysicsLayer {

inline constexpr int kDefault = 0;
inline constexpr int kProjectile = 11;
inline constexpr int kFlyingBoss = 14;
/// Bodies that a ragdoll neither lets go nor takes back.
inline constexpr int kUnswitched = 16;

/// Whether something on this layer sets off what stands in a launched boss's way.
constexpr bool smashesScenery(int layer) { return layer == kProjectile || layer == kFlyingBoss; }

}  // namespace game::PhysicsLayer
