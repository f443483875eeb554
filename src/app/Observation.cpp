/*
 * Reads the running game and turns it into JSON, lists of names and points on the screen. What
 * concerns a level starts from hero(), which is null when there is no board; that test must come
 * before the controllers and the level data are dereferenced. Towers and floors are known by their
 * indices from 0, the same in the JSON as in floorOnScreen, and a floor's object is projected
 * through the main camera to get its place on the screen.
 */
#include "app/Observation.h"

#include "flow/GameplayController.h"
#include "level/JoystickNumberController.h"
#include "level/LoadMapController.h"
#include "level/NumberValue.h"
#include "level/PlayerCharacterController.h"
#include "engine/canvas/Button.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Text.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scenes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace app::observe {

using namespace game;
using Json = nlohmann::ordered_json;

namespace {

/// The hero is there from the last step of a board's build until it is cleared.
Ref<PlayerCharacterController> hero() {
  // There may be no joystick controller, or one that has no hero yet; both give null.
  const auto joystick = JoystickNumberController::instance;
  return joystick ? joystick->playerCharacterController : nullptr;
}

// A win is tested first. With neither flag set the result is JSON null, which
// levelTakesInputOrIsOver reads as not over.
Json result(const LoadMapController& map) {
  if (map.isCallWin) return "win";
  return map.isCallLose ? Json("lose") : Json();
}

Json towers(const LevelDataScriptable& data) {
  Json all = Json::array();
  for (const TowerData& tower : data.towerDatas) {
    // Each reference points into its parent array, so it is filled completely before the next
    // emplace_back there, which may move the elements.
    Json& floors = all.emplace_back(Json::array());
    for (const FloorData& floor : tower.floorDatas) {
      Json& types = floors.emplace_back(Json::array());
      for (const FloorPosData& slot : floor.floorPosDatas) {
        types.push_back(enumName(slot.posDataObject.objectType));
      }
    }
  }
  return all;
}

std::optional<Vec2> onScreen(ObjectRef floor) {
  if (!floor || !floor->isActiveInHierarchy()) return std::nullopt;
  // The point aimed at is one unit above the floor object's own position.
  constexpr Vec3 middleOfTheRoom{0, 1, 0};
  return JoystickNumberController::instance->mainCamTouch->worldToScreen(floor->position() +
                                                                         middleOfTheRoom);
}

}  // namespace

std::vector<NamedButton> buttons() {
  const std::vector<Button::Reachable> reachable = Button::reachable();
  std::map<std::string, int> total;
  // Names are counted in a pass of their own, so that the first button of a shared name already
  // gets its number. Buttons A, B, A come out as A#0, B and A#1.
  for (const auto& entry : reachable) ++total[entry.button->name];

  std::vector<NamedButton> named;
  std::map<std::string, int> seen;
  for (const auto& [button, position] : reachable) {
    const std::string& name = button->name;
    named.push_back({total[name] > 1 ? fmt::format("{}#{}", name, seen[name]++) : name, position});
  }
  return named;
}

std::vector<std::string> panels() {
  std::vector<std::string> names;
  for (const ObjectRef object : Scenes::root().hierarchy()) {
    // A panel that is active itself but lies under an inactive parent is left out.
    if (object->tag == "Panel" && object->isActiveInHierarchy()) names.push_back(object->name);
  }
  return names;
}

std::vector<std::string> texts() {
  std::vector<std::string> all;
  for (const Ref<Text> text : Text::visible()) all.push_back(text->text());
  return all;
}

Json prefs() {
  Json all = Json::object();
  for (const auto& [key, value] : engine::prefs().entries()) {
    // Each value keeps its own type in the JSON, so a stored 5 and a stored "5" can be told apart.
    all[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  return all;
}

Json level() {
  if (!hero()) return nullptr;
  const GameplayController& game = *GameplayController::instance;
  const LoadMapController& map = *LoadMapController::instance;
  // The hero holds a reference to a floor object; the map turns it back into the two indices that
  // the towers array uses.
  const auto [tower, floor] = map.getFloorByTransform(hero()->floorCurrent);
  return {{"index", game.levelCurrent},
          {"challenge", game.isPlayChallenge},
          {"input", JoystickNumberController::instance->isJoystick},
          {"result", result(map)},
          {"pair", {map.towerInteractive_1, map.towerInteractive_2}},
          {"hero", {{"floor", {tower, floor}}, {"number", hero()->numberValueScript->valueNumber}}},
          {"towers", towers(*game.levelDataCurrent)}};
}

bool levelTakesInputOrIsOver() {
  // The hero is tested first because both instances are dereferenced after it.
  return hero() && (JoystickNumberController::instance->isJoystick ||
                    !result(*LoadMapController::instance).is_null());
}

std::optional<Vec2> floorOnScreen(int tower, int floor) {
  if (!hero()) return std::nullopt;
  const auto& towers = GameplayController::instance->levelDataCurrent->towerDatas;
  // The indices may be any integers, so both ends are checked: with three towers, 0 to 2 pass.
  // ssize is signed, which keeps the comparison right for an int.
  if (tower < 0 || tower >= std::ssize(towers)) return std::nullopt;
  const auto& floors = towers[tower].floorDatas;
  if (floor < 0 || floor >= std::ssize(floors)) return std::nullopt;
  return onScreen(floors[floor].floorTransform);
}

std::optional<Vec2> heroFloorOnScreen() {
  // A hero whose floor is null or inactive gives no point either, since onScreen tests for both.
  return hero() ? onScreen(hero()->floorCurrent) : std::nullopt;
}

}  // namespace app::observe
