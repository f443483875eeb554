#pragma once

#include "data/Prelude.h"
#include "data/StaticVar.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <optional>
#include <string>

namespace game {

/// The name of a preference or of a node of the save document: a text, or a member's name.
struct SaveKey {
  SaveKey(const char* text) : name(text) {}
  SaveKey(std::string_view text) : name(text) {}
  SaveKey(std::string text) : name(std::move(text)) {}
  SaveKey(NamedEnum auto member) : name(enumName(member)) {}

  std::string name;
};

/// The player's progress: a few preferences, and one JSON document with everything else. Nothing is
/// cached, and every change is on disk before it returns.
class SaveGame final : public Component {
 public:
  using Json = nlohmann::ordered_json;

  static inline Ref<SaveGame> instance;

  // Preferences

  /// 0 when the key is absent.
  template <std::same_as<int>>
  int getKey(const SaveKey& key) const;
  template <std::same_as<std::string>>
  std::optional<std::string> getKey(const SaveKey& key) const;
  bool checkKey(const SaveKey& key) const;
  bool setKey(int value, const SaveKey& key);
  bool setKey(std::string value, const SaveKey& key);

  // The save document

  /// Always an object. Hand an edited copy back before anything else writes, or that write is lost.
  Json getDataSave() const;
  void setDataSave(std::string text);

  /// As int, float, std::string or Json. A missing node gives 0, "" or null; one of another type is
  /// converted where that makes sense, and otherwise counts as missing.
  template <class T>
  T getValueNode(const SaveKey& node) const;

  /// Each replaces the node if `isOverride`, or else adds to it, and returns the new value. Numbers
  /// saturate.
  int setValueNode(const SaveKey& node, int value, bool isOverride);
  float setValueNode(const SaveKey& node, float value, bool isOverride);
  std::string setValueNode(const SaveKey& node, const std::string& value, bool isOverride);
  /// A tree is always replaced.
  template <std::same_as<Json> Tree>
  Tree setValueNode(const SaveKey& node, Tree value, bool isOverride);

  /// A value inside a node, read as getValueNode<int>() reads the node itself.
  static int asInt(const Json& value);

  // Coins

  int getCoin() const;
  /// Whether the balance covers this price, whatever its sign.
  bool checkCoin(int amount) const;
  /// Refuses to spend more than the balance. `source` tells analytics what was bought.
  bool changeCoin(int amount, const std::string& source);

  // Housekeeping

  /// Stores whatever is missing.
  void defaultKey();
  /// The stored document with its missing nodes filled in. Stores nothing.
  std::string setDefaultSaveGame() const;
  /// Erases every preference, the toolkit's too.
  void reset();

 private:
  void whenCreated() override;
  void setAsideDamagedDocument();
  template <class T>
  T changeNode(const SaveKey& node, T value, bool isOverride);
};

}  // namespace game
