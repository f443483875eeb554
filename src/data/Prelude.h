#pragma once

// What nearly every file of the game needs of the engine.

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {
using namespace engine;
}

namespace ZepToolKit {
using namespace engine;
}
