#include "BossSheet.h"

#include "app/Driver.h"
#include "app/TempFolder.h"

#include <fmt/format.h>

#include <fstream>

namespace sheets {
namespace {

std::string bossLevel(int heroNumber) {
  return R"({"typeLevelTargetWin": "KillGiantBoss", "towerDatas": [
    {"floorDatas": [{"isShowStart": true, "floorPosDatas": [
      {"posType": "PosLeft", "posDataObject": {"objectType": "PlayerCharacter", "value": )" +
         std::to_string(heroNumber) + R"(}}]}]},
    {"floorDatas": [{"isShowStart": true, "floorPosDatas": [
      {"posType": "PosCenter", "posDataObject": {"objectType": "GIANT_BOSS", "value": 50,
        "enemyCharacterId": "A_Boss", "sizeObject": 3.5}}]}]}]})";
}

}  // namespace

Sheet bossFight(bool heroWins) {
  const app::TempFolder folder;
  const std::filesystem::path level = folder.path() / "boss.json";
  std::ofstream(level) << bossLevel(heroWins ? 80 : 20);

  app::Driver driver(
      {.dataFolder = folder.path(),
       .presets = {{"IsDoneTutorial", 0}, {"DataSave", R"({"Level": 7, "WeaponChoose": "Sword"})"}},
       .levelFile = level,
       .width = 270,
       .height = 480,
       .ads = platform::AdMode::nofill});
  for (const char* command :
       {"wait 8", "tap close", "wait 1", "tap tapPlay", "settle", "drag 0 0"}) {
    driver.execute(command);
  }

  Sheet sheet(8);
  for (int frame = 0; frame < 32; ++frame) {
    driver.execute(fmt::format("wait {}", heroWins ? 0.3 : 0.2));
    driver.display().draw();
    sheet.add(driver.display().capture());
  }
  return sheet;
}

}  // namespace sheets
