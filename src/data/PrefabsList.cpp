/*
 * Finds prefabs by name and levels by index in the one list that the first instance provides.
 * Campaign indexes past the end lead back to earlier levels.
 */
#include "data/PrefabsList.h"

#include "data/StaticVar.h"

namespace game {

void PrefabsList::whenCreated() {
  if (instance) return object().destroy();
  instance = this;
}

Prefab PrefabsList::getPrefabByName(const std::vector<Prefab>& listPrefabs,
                                    std::string_view idPrefab) {
  const auto found = std::ranges::find(listPrefabs, idPrefab, &Prefab::name);
  return found == listPrefabs.end() ? Prefab() : *found;
}

const LevelDataScriptable& PrefabsList::campaignLevel(int index) const {
  const auto& levels = listLevelDataScriptable.levelDataScriptables;
  // A repeat may itself lie past the end, so the steps are followed down: with 10 levels, 25 might
  // lead to 14 and 14 to 3.
  while (index > 0 && index >= std::ssize(levels)) {
    if (!repeats_->contains(index)) repeats_->emplace(index, StaticVar::getRandom(index));
    index = repeats_->at(index);
  }
  // A negative index gives the first level. An empty list throws.
  return levels.at(std::max(index, 0));
}

const LevelDataScriptable& PrefabsList::challengeLevel(int index) const {
  return listLevelChallengeScriptable.levelDataScriptables.at(index);
}

}  // namespace game
