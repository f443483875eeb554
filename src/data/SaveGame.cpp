/*
 * Stores progress in the prefs: coins and settings under keys of their own, and the other values
 * as nodes of one JSON document. Reading a node parses the whole document, and changing one also
 * writes it all back, so no copy is held between calls. On creation, defaultKey sets a damaged
 * document aside and then adds what is missing. Stored values are converted leniently, so a
 * missing or odd one reads as 0 or empty text.
 */
#include "data/SaveGame.h"

#include "data/StaticKeyEnum.h"
#include "toolkit/ZepAnalytics.h"
#include "ui/UIController.h"
#include "engine/prefs/Prefs.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace game {
namespace {

using Json = SaveGame::Json;
using StaticVar::keyDataSave;
using StaticVar::keySaveGame;

constexpr std::string_view kDocumentKey = enumName(keySaveGame::DataSave);

/// Far beyond what the game writes. Writing a tree out recurses once for each level.
constexpr int kDeepestNesting = 64;

std::vector<std::pair<keyDataSave, Json>> defaultNodes() {
  using enum StaticVar::keyDataSaveEnum::keyDataSave;
  // The id with value 0 in each enum is what a new player owns and wears, so renumbering an enum
  // changes the starting items.
  const auto skin = enumName(StaticKeyEnum::SkinId{});
  const auto weapon = enumName(StaticKeyEnum::WeaponsId{});
  const auto head = enumName(StaticKeyEnum::HeadSkinId{});
  const auto costume = enumName(StaticKeyEnum::CostumeSkinId{});
  return {
      {Level, 0},
      {SessionOpen, 0},
      {Score, 0},
      {TotalAds_TotalCount, 0},
      {Inter_TotalCount, 0},
      {Reward_TotalCount, 0},
      {Diamond, 0},
      {KeyBox, 0},
      {LuckySpinDate, ""},
      {SkinUnlock, Json::array({skin})},
      {SkinChoose, skin},
      {WeaponUnlock, Json::array({weapon})},
      {WeaponChoose, weapon},
      {HeadUnlock, Json::array({head})},
      {HeadChoose, head},
      {CostumeUnlock, Json::array({costume})},
      {CostumeChoose, costume},
      {DailyRewardDate, ""},
      {DailyRewardDayCount, 0},
  };
}

std::string compact(const Json& tree) {
  // Invalid UTF-8 is replaced, since dump would otherwise throw and the save would fail.
  return tree.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool isSoundDocument(const std::string& text) {
  bool isShallow = true;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    isShallow = isShallow && depth <= kDeepestNesting;
    return isShallow;
  };
  // Empty text is sound: it is a document not yet begun. isShallow must be tested after the parse,
  // which is what sets it.
  return text.empty() || (Json::parse(text, watchDepth, false).is_object() && isShallow);
}

double asNumber(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return 0;
  std::string_view text = StaticVar::trim(value.get_ref<const std::string&>());
  // from_chars accepts a minus sign but no plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a finite number: "+12.5" gives 12.5, while "12abc" and "nan" give 0.
  return parsed.ptr == text.data() + text.size() && std::isfinite(number) ? number : 0;
}

template <class T>
T saturated(double number) {
  using Limits = std::numeric_limits<T>;
  // Casting a double that is out of range to an int is undefined, so it is clamped first:
  // 3000000000 becomes 2147483647. Fractions are cut off.
  return static_cast<T>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

template <class T>
T convert(const Json& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return saturated<T>(asNumber(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<std::string>();
    // A number or a boolean becomes its JSON text. Null, arrays and objects become empty text.
    return value.is_number() || value.is_boolean() ? value.dump() : "";
  } else {
    return value;
  }
}

template <class T>
T sum(const T& a, const T& b) {
  if constexpr (std::is_arithmetic_v<T>) {
    // Adding as doubles keeps two large ints from overflowing: 2147483647 plus 1 stays 2147483647.
    return saturated<T>(static_cast<double>(a) + b);
  } else {
    return a + b;
  }
}

}  // namespace

void SaveGame::whenCreated() {
  if (instance) return object().destroy();
  instance = this;
  defaultKey();
}

template <>
int SaveGame::getKey<int>(const SaveKey& key) const {
  return prefs().getInt(key.name);
}

template <>
std::optional<std::string> SaveGame::getKey<std::string>(const SaveKey& key) const {
  return checkKey(key) ? std::optional(prefs().getString(key.name)) : std::nullopt;
}

bool SaveGame::checkKey(const SaveKey& key) const { return prefs().has(key.name); }

bool SaveGame::setKey(int value, const SaveKey& key) {
  prefs().setInt(key.name, value);
  return true;
}

bool SaveGame::setKey(std::string value, const SaveKey& key) {
  prefs().setString(key.name, std::move(value));
  return true;
}

Json SaveGame::getDataSave() const {
  // With exceptions off, text that cannot be parsed gives a discarded value. That is no object, so
  // it reads as an empty document.
  Json document = Json::parse(prefs().getString(kDocumentKey), nullptr, false);
  if (!document.is_object()) return Json::object();
  return document;
}

void SaveGame::setDataSave(std::string text) { prefs().setString(kDocumentKey, std::move(text)); }

template <class T>
T SaveGame::getValueNode(const SaveKey& node) const {
  // For a missing node, [] adds a null, but only to this temporary document. It converts to 0 or
  // empty text, or stays null as Json.
  return convert<T>(getDataSave()[node.name]);
}

// The template's body is in this source file, so each type that callers elsewhere use needs a line
// here.
template int SaveGame::getValueNode(const SaveKey&) const;
template float SaveGame::getValueNode(const SaveKey&) const;
template std::string SaveGame::getValueNode(const SaveKey&) const;
template Json SaveGame::getValueNode(const SaveKey&) const;

template <class T>
T SaveGame::changeNode(const SaveKey& node, T value, bool isOverride) {
  Json document = getDataSave();
  Json& stored = document[node.name];
  if constexpr (!std::is_same_v<T, Json>) {
    // Without isOverride the value is added to the stored one: 40 stored and 5 given stores and
    // returns 45. Text is appended. Json always replaces the node.
    if (!isOverride) value = sum(convert<T>(stored), value);
  }
  stored = value;
  setDataSave(compact(document));
  return value;
}

int SaveGame::setValueNode(const SaveKey& node, int value, bool isOverride) {
  return changeNode(node, value, isOverride);
}

float SaveGame::setValueNode(const SaveKey& node, float value, bool isOverride) {
  return changeNode(node, value, isOverride);
}

std::string SaveGame::setValueNode(const SaveKey& node, const std::string& value, bool isOverride) {
  return changeNode(node, value, isOverride);
}

template <>
Json SaveGame::setValueNode<Json>(const SaveKey& node, Json value, bool isOverride) {
  return changeNode(node, std::move(value), isOverride);
}

int SaveGame::asInt(const Json& value) { return convert<int>(value); }

int SaveGame::getCoin() const { return getKey<int>(keySaveGame::Coin); }

// The sign does not matter: -30 and 30 both ask for 30 coins. llabs works in a wider type, so even
// the lowest int has an absolute value.
bool SaveGame::checkCoin(int amount) const { return getCoin() >= std::llabs(amount); }

bool SaveGame::changeCoin(int amount, const std::string& source) {
  const bool isSpending = amount < 0;
  // Refused before anything is written, so a failed purchase leaves the balance, the display and
  // the analytics alone.
  if (isSpending && !checkCoin(amount)) return false;
  setKey(sum(getCoin(), amount), keySaveGame::Coin);
  if (UIController::instance) UIController::instance->setCoin();
  if (const auto analytics = ZepToolKit::ZepAnalytics::Instance(); analytics && isSpending) {
    // Negating cannot overflow here, as checkCoin has refused the lowest int: no int balance
    // covers it.
    analytics->SpendVirtualCurrency(-amount, "coin", source);
  }
  return true;
}

void SaveGame::defaultKey() {
  using enum StaticVar::keySaveGameEnum::keySaveGame;
  if (!checkKey(VersionDate)) setKey(std::string(StaticVar::versionDate), VersionDate);
  if (!checkKey(Coin)) setKey(0, Coin);
  // Must come before the next line. That line reads a damaged document as an empty one and writes
  // defaults over it, which would lose the only copy.
  setAsideDamagedDocument();
  setDataSave(setDefaultSaveGame());
  for (const keySaveGame setting : {Sound, Music, Vibration}) {
    if (!checkKey(setting)) setKey(0, setting);
  }
  if (!checkKey(Tutorial)) setKey(std::string(StaticVar::tutorialKey), Tutorial);
}

void SaveGame::setAsideDamagedDocument() {
  if (!checkKey(kDocumentKey)) return;
  // Stands in if the key holds no text. The digits of a number fail the check below and are kept,
  // whereas empty text would pass as sound.
  const std::string numberInstead = std::to_string(getKey<int>(kDocumentKey));
  const std::string text = prefs().getString(kDocumentKey, numberInstead);
  if (isSoundDocument(text)) return;

  std::string key = "DataSaveDamaged";
  // Takes the first free name, so earlier copies survive: DataSaveDamaged, then DataSaveDamaged2,
  // then DataSaveDamaged3.
  for (int n = 2; checkKey(key); ++n) key = fmt::format("DataSaveDamaged{}", n);
  Log::error("The save document is damaged. It is kept as {} and a new one is begun.", key);
  // The copy is stored before the document is emptied.
  setKey(text, key);
  setDataSave("");
}

std::string SaveGame::setDefaultSaveGame() const {
  Json document = getDataSave();
  for (auto& [node, value] : defaultNodes()) {
    // emplace leaves an existing node as it is, so progress is kept and a node newly added to the
    // defaults also reaches older saves.
    document.emplace(std::string(enumName(node)), std::move(value));
  }
  return compact(document);
}

void SaveGame::reset() {
  // Removes the copies of damaged documents too. The defaults must follow, since defaultKey
  // otherwise runs only on creation.
  prefs().removeAll();
  defaultKey();
}

}  // namespace game
