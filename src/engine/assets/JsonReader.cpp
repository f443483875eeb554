/*
 * Parses JSON text into one shared document and hands out readers, each a pointer to a value in it
 * plus the place that messages give for it. member() and elements() lead to further readers on the
 * same document, and a null pointer stands for a missing value. Each reader notes the names asked
 * of it, and rejectUnknownMembers() compares the object with those notes, so it has to follow the
 * reads on the same reader.
 */
#include "engine/assets/JsonReader.h"

#include "engine/assets/AssetError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

using Json = nlohmann::ordered_json;

// The implicit move cannot throw, since the JSON value's own move is noexcept; clang-tidy cannot
// see that through the library.
struct JsonReader::Document {  // NOLINT(bugprone-exception-escape)
  std::string source;
  Json root;
};

JsonReader::JsonReader(std::shared_ptr<const Document> document, const Json* value,
                       std::string place)
    : document_(std::move(document)), value_(value), place_(std::move(place)) {}

JsonReader JsonReader::fromText(std::string_view text, std::string source) {
  auto document = std::make_shared<Document>();
  document->source = std::move(source);
  try {
    document->root = Json::parse(text);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    // The library's text starts like "[json.exception.parse_error.101] parse error"; cutting after
    // the first "] " drops the bracketed id.
    const std::string_view withoutErrorId = message.substr(message.find("] ") + 2);
    throw AssetError(fmt::format("{}: {}", document->source, withoutErrorId));
  }
  // The raw pointer stays valid because every reader shares ownership of the document. The empty
  // place marks the root.
  return {document, &document->root, ""};
}

JsonReader JsonReader::fromFile(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw AssetError(path + ": cannot be opened");
  std::ostringstream text;
  // An empty file adds nothing to the text, which the parser then rejects, so it too ends in an
  // AssetError.
  text << file.rdbuf();
  return fromText(text.str(), path);
}

JsonReader JsonReader::member(std::string_view name) const {
  // Noted before any check, so an optional member that is absent counts as known too.
  knownMembers_.emplace_back(name);
  std::string place = place_.empty() ? std::string(name) : fmt::format("{}.{}", place_, name);
  // The place still grows below a missing value, so a later "is missing" names the whole path,
  // such as a.b.c.
  if (!exists()) return {document_, nullptr, std::move(place)};
  if (!isObject()) fail("expected an object");
  const auto found = value_->find(knownMembers_.back());
  return {document_, found == value_->end() ? nullptr : &*found, std::move(place)};
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const {
  std::vector<std::pair<std::string, JsonReader>> members;
  if (!exists()) return members;
  if (!isObject()) fail("expected an object");
  // Going through member() notes every name, so rejectUnknownMembers() has nothing left to reject
  // on this reader.
  for (const auto& item : value_->items()) members.emplace_back(item.key(), member(item.key()));
  return members;
}

std::vector<JsonReader> JsonReader::elements() const {
  std::vector<JsonReader> elements;
  if (!exists()) return elements;
  if (!isArray()) fail("expected a list");
  for (const Json& element : *value_) {
    // The size before the push is the element's index, so the first one becomes [0].
    elements.push_back({document_, &element, fmt::format("{}[{}]", place_, elements.size())});
  }
  return elements;
}

bool JsonReader::isArray() const { return exists() && value_->is_array(); }
bool JsonReader::isObject() const { return exists() && value_->is_object(); }
bool JsonReader::isText() const { return exists() && value_->is_string(); }

void JsonReader::rejectUnknownMembers() const {
  if (!exists()) return;
  if (!isObject()) fail("expected an object");
  for (const auto& item : value_->items()) {
    if (std::ranges::find(knownMembers_, item.key()) == knownMembers_.end()) {
      fail(fmt::format("unknown member \"{}\"", item.key()));
    }
  }
}

void JsonReader::fail(std::string_view problem) const {
  if (place_.empty()) throw AssetError(fmt::format("{}: {}", document_->source, problem));
  throw AssetError(fmt::format("{}: {}: {}", document_->source, place_, problem));
}

const Json& JsonReader::existing() const {
  if (!exists()) fail("is missing");
  return *value_;
}

void JsonReader::read(bool& value) const {
  if (!existing().is_boolean()) fail("expected true or false");
  value = value_->get<bool>();
}

void JsonReader::read(int& value) const {
  if (!existing().is_number_integer()) fail("expected an integer");
  // A double holds both int limits exactly, so 2147483648 is caught below instead of wrapping. A
  // literal such as 3.0 has already been refused as no integer.
  const auto wide = value_->get<double>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    fail("is out of range");
  }
  value = static_cast<int>(wide);
}

void JsonReader::read(float& value) const {
  // The double overload refuses a missing value or a non-number; 1e39 passes there but exceeds the
  // range of a float.
  const auto wide = as<double>();
  if (std::abs(wide) > std::numeric_limits<float>::max()) fail("is out of range");
  value = static_cast<float>(wide);
}

void JsonReader::read(double& value) const {
  if (!existing().is_number()) fail("expected a number");
  value = value_->get<double>();
}

void JsonReader::read(std::string& value) const {
  if (!existing().is_string()) fail("expected text");
  value = value_->get<std::string>();
}

}  // namespace engine
