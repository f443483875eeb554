#pragma once

#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <string>

namespace fuzz {

/// Damages data as a bad disk, an old version or a meddling player would: values of the wrong type
/// or far out of range, members lost, lists grown or emptied, text cut short or garbled.
class Mutator final {
 public:
  using Json = nlohmann::ordered_json;

  explicit Mutator(std::uint64_t seed) : dice_(seed) {}

  /// One to four changes to the text; to its JSON, where it is JSON, more often than not.
  std::string mutate(const std::string& text);
  /// Changes only values, to others of their type, and the lengths of lists, so that the result
  /// is often still accepted. `text` must be JSON.
  std::string reshape(const std::string& text);
  void mutateTree(Json& root);
  std::string mutateBytes(std::string text);
  /// A value a number or a text may be swapped for.
  Json oddValue(const Json& near);
  /// One of the same type as `near`, and for a text one that `root` holds under the same `key`.
  Json likeValue(const Json& root, const Json& near, const std::string& key);

  engine::RandomStream& dice() { return dice_; }

 private:
  /// `key` learns the name of the member it is, if it is one.
  Json& someNode(Json& root, std::string* key);

  engine::RandomStream dice_;
};

}  // namespace fuzz
