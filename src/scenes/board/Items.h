#pragma once

namespace game {
class PrefabsList;
}

namespace scenes {

/// Fills in the templates of what lies on floors: weapons, buffs, keys, the gate, traps and chests.
void fillItemTemplates(game::PrefabsList& prefabs);

}  // namespace scenes
