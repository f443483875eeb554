#pragma once

#include "engine/core/Enum.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// A checked view of one value in a JSON document. Whatever does not fit throws an `AssetError`
/// such as "levels/004.json: towerDatas[1].towerId: expected an integer".
///
///     Gift readGift(const JsonReader& json) {
///       Gift gift{.kind = json.get<GiftKind>("kind"), .count = json.get("count", 1)};
///       json.rejectUnknownMembers();
///       return gift;
///     }
///
/// Values are read as bool, int, float, double, std::string, a named enumeration or a std::vector
/// of any of these.
class JsonReader final {
 public:
  /// `source` names the document in messages.
  static JsonReader fromText(std::string_view text, std::string source);
  static JsonReader fromFile(const std::string& path);

  template <class T>
  T as() const {
    T value{};
    read(value);
    return value;
  }

  /// The member's value, or `fallback` when the object has no such member.
  template <class T>
  T get(std::string_view name, T fallback = {}) const {
    const JsonReader value = member(name);
    return value.exists() ? value.as<T>() : fallback;
  }

  template <class T>
  T require(std::string_view name) const {
    return member(name).as<T>();
  }

  /// The member's elements, each passed through `readElement`; empty when it is missing.
  template <class Read>
  auto list(std::string_view name, Read readElement) const {
    std::vector<std::invoke_result_t<Read, const JsonReader&>> values;
    for (const JsonReader& element : member(name).elements()) {
      values.push_back(readElement(element));
    }
    return values;
  }

  /// A missing member gives a reader that does not exist: it has no members and no elements.
  JsonReader member(std::string_view name) const;
  std::vector<std::pair<std::string, JsonReader>> members() const;
  std::vector<JsonReader> elements() const;

  bool exists() const { return value_ != nullptr; }
  bool has(std::string_view name) const { return member(name).exists(); }
  bool isArray() const;
  bool isObject() const;
  bool isText() const;

  /// Fails on a member that this reader has not been asked for. Call it after the last read.
  void rejectUnknownMembers() const;
  [[noreturn]] void fail(std::string_view problem) const;

 private:
  struct Document;

  JsonReader(std::shared_ptr<const Document> document, const nlohmann::ordered_json* value,
             std::string place);

  const nlohmann::ordered_json& existing() const;
  void read(bool& value) const;
  void read(int& value) const;
  void read(float& value) const;
  void read(double& value) const;
  void read(std::string& value) const;

  template <NamedEnum E>
  void read(E& value) const {
    const auto name = as<std::string>();
    const auto found = enumFromName<E>(name);
    if (!found) fail("unknown name \"" + name + "\"");
    value = *found;
  }

  template <class T>
  void read(std::vector<T>& values) const {
    existing();
    for (const JsonReader& element : elements()) values.push_back(element.as<T>());
  }

  std::shared_ptr<const Document> document_;
  const nlohmann::ordered_json* value_;
  std::string place_;
  mutable std::vector<std::string> knownMembers_;
};

}  // namespace engine
