#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace scenes {

/// The container of the named effects: splashes in red and in every skin colour, at both sizes, and
/// the red box's burst.
engine::Node buildEffectPools(engine::Node parent);

/// A pool of the icons that fly to a counter.
engine::Node buildSeedPool(engine::Node parent, std::string name, std::string_view picture);

/// For a full-screen panel, in canvas units about its centre: each time it is shown, two bursts
/// from the sides and then a steady fall.
engine::Node addConfetti(engine::Node panel);

}  // namespace scenes
