/*
 * Builds the missions page: a controller with its two settings tables, a page with its menu
 * button, and two tabbed lists of mission rows. Both lists come from one row builder and differ by
 * a ListDef, which names the list and its claim button and gives the controller method behind that
 * button. Descriptions, progress and amounts start blank; the rows and the controller keep
 * references through which they can be filled. A click on a row's button reaches the controller
 * with that row's node.
 */
#include "scenes/meta/MenuPage.h"
#include "scenes/meta/Meta.h"
#include "scenes/meta/Tabs.h"
#include "meta/MissionController.h"
#include "meta/MissionRow.h"
#include "meta/MissionTables.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonReader.h"

namespace scenes {
namespace {

using game::MissionController;
using game::MissionRow;

constexpr Vec2 kSheetSize{528, 656};
constexpr Vec2 kRowSize{504, 72};
// Rows are 72 high, so this leaves a gap of 3 between neighbours.
constexpr float kRowPitch = 75;
constexpr float kCaptionHeight = 40;

struct ListDef {
  const char* name;
  const char* claimName;
  // Called with the node of the row whose button was clicked.
  void (MissionController::*claim)(ObjectRef);
};

MissionRow::RewardView addRewardView(Node group, std::string_view currency) {
  const Node view = kit::box(group, "Reward");
  kit::icon(view, currency, {0, 11}, 36);
  return {view, kit::label(view, "", {.rect = kit::at(0, -15, 70, 26), .size = 21})};
}

// The lock, the claim button and the tick share one box at the row's right edge. The row keeps a
// reference to each, so that one can be shown in place of another.
void addRowStates(Node node, MissionRow& row, const char* claimName, Action claim) {
  const Node state = kit::box(node, "State", kit::at(-58, 1, 102, 60, Anchor::right));
  row.inProgressMark = kit::icon(state, "ui/mark/lock");
  row.claimButton = kit::button(state, {.name = claimName,
                                        .rect = kit::at(0, 0, 102, 60),
                                        .text = "Claim",
                                        .onClick = std::move(claim)});
  row.claimedMark = kit::icon(state, "ui/mark/tick", {}, 44);
}

void addRow(Node rows, int index, MissionController& missions, const ListDef& list) {
  // Half a pitch puts the row in the middle of its slot below the caption strip: row 0 lies at -40
  // - 37.5 = -77.5 and row 1 at -152.5.
  const float y = -kCaptionHeight - (static_cast<float>(index) + 0.5f) * kRowPitch;
  const Node node = kit::picture(rows, "ui/frame/cell",
                                 {.anchor = Anchor::top, .position = {0, y}, .size = kRowSize});
  auto& row = node.add<MissionRow>();
  row.icon = kit::icon(node, "ui/icon/star", {38, 2}, 0, Anchor::left).scaled(0.76f).find<Image>();
  row.description = kit::print(
      node, "", {.rect = kit::at(-61, 17, 232, 28), .size = 23, .align = Text::Align::Left});

  const Node gauge = kit::gauge(node, kit::at(-62, -11, 236, 28));
  // Needs the gauge's first child to be the bar, with an Image of its own.
  row.progressBar = gauge->child(0)->get<Image>();
  row.progressText = gauge.find<Text>();

  row.rewardGroup = kit::box(node, "Rewards", kit::at(99, 1, 70, 60));
  row.coins = addRewardView(row.rewardGroup, "ui/coin");
  row.gems = addRewardView(row.rewardGroup, "ui/gem");
  // The claim pointer is copied into the lambda because `list` refers to a temporary of the
  // caller, which is gone by the time of a click.
  addRowStates(node, row, list.claimName, boundTo(&missions, [&missions, node, claim = list.claim] {
                 (missions.*claim)(node);
               }));
}

Node addList(Node sheet, MissionController& missions, const ListDef& def) {
  const Node list = kit::box(sheet, def.name);
  const Node rows = kit::box(kit::box(list, "View"), "Rows");
  // The row count comes from DailyKey for both lists, so a new key there adds a row to the
  // achievements as well.
  for (int i = 0; i < std::ssize(enumNames<MissionController::DailyKey>); ++i) {
    addRow(rows, i, missions, def);
  }
  return list;
}

Text& addCaption(Node list, std::string text) {
  return kit::print(
      list, std::move(text),
      {.rect = kit::at(0, -24, 460, 28, Anchor::top), .size = 21, .color = palette::dusk});
}

JsonReader settings(const std::string& name) {
  return JsonReader::fromText(Assets::read(name), name);
}

}  // namespace

void buildMissions(Node scene) {
  auto& missions = scene.child("MissionController").add<MissionController>();
  missions.dailyMissionDataScriptable =
      game::readDailyMissions(settings("settings/DailyMissionData.json"));
  missions.achievementDataScriptable =
      game::readAchievements(settings("settings/AchievementData.json"));

  const MenuPage page =
      addMenuPage(scene, {.name = "missionPanel",
                          .title = "Missions",
                          .button = {.rect = kit::at(-56, 0, 76, 76, Anchor::right),
                                     .text = "Missions",
                                     .icon = "ui/icon/missions"}});
  missions.missionPanel = page.root;
  missions.missionButtonMenu = page.menuButton;
  missions.coinPos = page.wallet.coinIcon;
  missions.gemPos = page.wallet.gemIcon;

  // Lowered by half a tab's height, to 2 - 31 = -29, because the tabs stand on the sheet's top
  // edge and need that room above it.
  const Node sheet = kit::popIn(kit::picture(
      page.body, "ui/frame/sheet", {.position = {0, 2 - kTabHeight / 2}, .size = kSheetSize}));
  const Node daily = addList(
      sheet, missions,
      {"dailyMissionTransform", "claimMissionDaily", &MissionController::claimMissionDaily});
  const Node main =
      addList(sheet, missions,
              {"mainMissionTransform", "claimMissionMain", &MissionController::claimMissionMain});
  // Left empty for the controller to write, unlike the fixed caption of the other list.
  missions.refreshDailyMissionText = addCaption(daily, "");
  addCaption(main, "Every goal leads to a bigger one");
  missions.dailyMissionTransform = daily;
  missions.mainMissionTransform = main;
  // Both lists must exist by now, since the tabs switch their nodes on and off. The first tab
  // opens at once, which hides the achievements.
  missions.missionButtonPanel = addTabs(sheet, {{"Daily", daily}, {"Achievements", main}});
}

}  // namespace scenes
