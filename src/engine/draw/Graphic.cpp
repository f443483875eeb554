/*
 * Hands the group itself, not just its order, to the appearance.
 */
#include "engine/draw/Graphic.h"

#include "engine/draw/Appearance.h"

namespace engine {

void SortingGroup::describe(Appearance& appearance) const { appearance.sortingGroup = this; }

}  // namespace engine
