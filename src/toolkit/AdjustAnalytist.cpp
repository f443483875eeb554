/*
 * Sends events and ad revenue to Adjust. The token table is read once at start, and an event goes
 * out only if its name has a token for the platform. Failures while tracking are logged and go no
 * further, so the game carries on.
 */
#include "toolkit/AdjustAnalytist.h"

#include "data/StaticVar.h"
#include "toolkit/ParameterTexts.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"

#include <algorithm>
#include <sstream>

namespace game {

namespace {

std::vector<AdjustEventData> parseTokenTable(const std::string& table) {
  std::vector<AdjustEventData> events;
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    if (std::ranges::count(line, ',') < 2) continue;
    std::istringstream fields(line);
    AdjustEventData& event = events.emplace_back();
    // Takes the first three fields and ignores the rest: "win,a1,b2,note" gives the name win and
    // the tokens a1 and b2.
    for (std::string* field : {&event.eventName, &event.tokenAndroid, &event.tokenIOS}) {
      std::getline(fields, *field, ',');
    }
  }
  return events;
}

}  // namespace

void AdjustAnalytist::whenCreated() {
  // The first one created stays the shared instance; later ones leave it alone.
  if (!instance) instance = this;
}

void AdjustAnalytist::readEventToken() {
  // Cleared before reading, so a failed read leaves an empty table and no event finds a token.
  adjustEvents.clear();
  try {
    adjustEvents = parseTokenTable(Assets::read(textAssetEventToken));
  } catch (const AssetError& error) {
    Log::error("{}", error.what());
  }
}

std::string AdjustAnalytist::GetToken(std::string_view eventName) const {
  // Where a name appears twice, the first line wins.
  const auto event = std::ranges::find(adjustEvents, eventName, &AdjustEventData::eventName);
  if (event == adjustEvents.end()) return {};
  return StaticVar::GetPlatform() == StaticVar::PlatformType::IOS ? event->tokenIOS
                                                                  : event->tokenAndroid;
}

void AdjustAnalytist::sendEvent(std::string_view eventName,
                                const std::vector<ParameterEvent>& eventParam) const {
  // This conversion comes before the isActiveAdjust test and outside the try block, so a duplicate
  // name throws even while sending is off.
  ZepToolKit::EventParameters parameters;
  for (const auto& [name, text] : parameterTexts(eventParam, Booleans::Skip))
    parameters.emplace_back(name, text);
  sendEvent(eventName, parameters);
}

void AdjustAnalytist::sendEvent(std::string_view eventName,
                                const ZepToolKit::EventParameters& eventParam) const {
  if (!isActiveAdjust) return;
  const std::string token = GetToken(eventName);
  if (token.empty()) return;
  try {
    ZepToolKit::trackWithAdjust(token, eventParam);
  } catch (const std::exception& error) {
    Log::error("Adjust logEvent Error: {}", error.what());
  }
}

void AdjustAnalytist::sendEventRevenue(const ZepToolKit::AdRevenue& revenue) {
  try {
    ZepToolKit::trackWithAdjust(revenue);
    // Reached only if tracking didn't throw.
    Log::info(
        "Adjust logEventRevenue: networkType:{}  networkName:{}  value:{}  adType:{}  "
        "adUnitIdentifier:{}",
        ZepToolKit::adjustSourceOf(revenue), revenue.mediation, revenue.value, revenue.adType,
        revenue.adUnit);
  } catch (const std::exception& error) {
    Log::error("Adjust logEventRevenue Error: {}", error.what());
  }
}

}  // namespace game
