/*
 * Sets up the ground the toolkit tests stand on: copied assets, a data folder and local services
 * that are rebuilt for each launch. Settings, prefs and journals are files and therefore carry
 * over from launch to launch, while everything set on services is lost.
 */
#include "toolkit/ToolkitTest.h"

#include "support/Journals.h"
#include "engine/assets/Assets.h"

#include <nlohmann/json.hpp>

namespace ZepToolKit {

ToolkitTest::ToolkitTest() {
  // The shipped folders have to be copied before launch(), which points the engine at the copy.
  for (const char* folder : {"settings", "services"}) {
    std::filesystem::copy(Assets::path(folder), assets.path() / folder);
  }
  launch();
}

/// The engine lets go of the folders before they are removed.
ToolkitTest::~ToolkitTest() { relaunch({}); }

void ToolkitTest::launch(std::int64_t later) {
  // The date is counted from the fixed launchDate, not from the previous launch: launch(kDay)
  // twice lands on the same day.
  relaunch({.assets = assets.path(),
            .prefsFile = data.path() / "prefs.sqlite",
            .date = launchDate + later});
  // emplace() destroys the old services first, so references or settings held from them do not
  // survive a launch.
  services.emplace(platform::LocalServicesDef{.dataFolder = data.path()});
  services->device.chosenUtcOffset = std::chrono::hours(0);
}

void ToolkitTest::startUp(float seconds) {
  ZepFirebase::Instance()->Initialize();
  run(seconds);
}

void ToolkitTest::changeSettings(const std::string& name, const std::string& json) const {
  auto settings = nlohmann::json::parse(Assets::read(name));
  // A merge patch keeps the keys it does not name, replaces arrays whole and removes a key given
  // as null. Successive changes add up, because each reads the file written by the last.
  settings.merge_patch(nlohmann::json::parse(json));
  assets.write(name, settings.dump());
}

void ToolkitTest::changeCommonSettings(const std::string& json) const {
  changeSettings("settings/CommonSettingsData.json", json);
}

void ToolkitTest::changeFirebaseSettings(const std::string& json) const {
  changeSettings("settings/FirebaseSettingsData.json", json);
}

void ToolkitTest::setRemoteValues(const std::string& json) const {
  assets.write("services/remote-config.json", json);
}

void ToolkitTest::turnDebugLinesOn() const {
  // The two switches sit in different files, and tests that look for debug lines set both before
  // startUp().
  changeCommonSettings(R"({"DisableAllDebugLog": false})");
  changeFirebaseSettings(R"({"debugMode": true})");
}

std::vector<std::string> ToolkitTest::analytics(std::string_view text) const {
  return support::readJournal(data.path() / "analytics.jsonl", text);
}

std::vector<std::string> ToolkitTest::attribution(std::string_view text) const {
  return support::readJournal(data.path() / "attribution.jsonl", text);
}

void ToolkitTest::clearJournals() const {
  data.write("analytics.jsonl", "");
  data.write("attribution.jsonl", "");
}

}  // namespace ZepToolKit
