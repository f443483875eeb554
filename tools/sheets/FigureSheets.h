#pragma once

#include "Sheet.h"

#include <string>

namespace sheets {

/// Every character, as large as a giant boss is shown.
Sheet cast();
/// The hero with each weapon, head, costume and skin.
Sheet outfits();
/// The icons of the shop.
Sheet items();
/// A row of frames for each state of a rig whose name holds `filter`.
Sheet states(const std::string& rig, const std::string& filter);
/// A row of frames for the fall of each ragdoll.
Sheet deaths();

}  // namespace sheets
