#pragma once

#include "Sheet.h"

namespace sheets {

/// The fight with a giant boss, played in the game itself.
Sheet bossFight(bool heroWins);

}  // namespace sheets
