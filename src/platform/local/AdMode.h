#pragma once

#include "engine/core/Enum.h"

namespace platform {

/// What the local ad networks do: load and show, never load, or load and then fail to show.
NAMED_ENUM(AdMode, fill, nofill, showfail);

}  // namespace platform
