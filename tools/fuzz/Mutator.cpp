/*
 * Damages text in two ways: as raw bytes, or as a JSON tree that is parsed, changed at random
 * places and written out again. `mutate` chooses between the two, while `reshape` stays with the
 * tree and with milder changes. Both tree paths let `someNode` walk to a place and `likeValue`
 * find a plausible replacement; `mutateTree` also uses `oddValue` for implausible ones. All
 * choices come from the one stream `dice_`, so a seed and the same calls repeat the same damage.
 */
#include "fuzz/Mutator.h"

#include <climits>
#include <vector>

namespace fuzz {

using Json = Mutator::Json;

std::string Mutator::mutate(const std::string& text) {
  Json tree = Json::parse(text, nullptr, false);
  // Parsing was told not to throw, so bad JSON arrives here as a discarded value. Good JSON still
  // goes to the bytes 3 times in 10.
  if (tree.is_discarded() || dice_.range(0, 10) < 3) return mutateBytes(text);
  for (int changes = dice_.range(1, 5); changes > 0; --changes) mutateTree(tree);
  return tree.dump();
}

std::string Mutator::reshape(const std::string& text) {
  // Throws on text that is not JSON, unlike the parse in `mutate`.
  Json tree = Json::parse(text);
  for (int changes = dice_.range(1, 5); changes > 0; --changes) {
    std::string key;
    Json& node = someNode(tree, &key);
    if (!node.is_structured()) {
      node = likeValue(tree, node, key);
    } else if (node.is_array() && !node.empty()) {
      // An object or an empty list falls through unchanged, so a round may alter nothing.
      const auto at = static_cast<std::size_t>(dice_.range(0, static_cast<int>(node.size())));
      if (dice_.range(0, 2) == 0) {
        node.erase(at);
      } else {
        node.push_back(node[at]);
      }
    }
  }
  return tree.dump();
}

std::string Mutator::mutateBytes(std::string text) {
  for (int changes = dice_.range(1, 5); changes > 0; --changes) {
    // May equal the size: resizing, inserting and erasing accept the end of the text, and only the
    // overwrite below needs a real character. It also lets an empty text through.
    const auto at = static_cast<std::size_t>(dice_.range(0, static_cast<int>(text.size()) + 1));
    switch (dice_.range(0, 4)) {
      case 0:
        text.resize(at);
        break;
      case 1:
        if (at < text.size()) text[at] = static_cast<char>(dice_.range(0, 256));
        break;
      case 2:
        text.insert(at, std::string(dice_.range(1, 4), "{[\"\\,:0-e\xff\0"[dice_.range(0, 12)]));
        break;
      default:
        text.erase(at, dice_.range(1, 16));
    }
  }
  return text;
}

Json& Mutator::someNode(Json& root, std::string* key) {
  Json* node = &root;
  // Goes one level deeper 3 times in 4, until it meets a plain value or something empty.
  while ((node->is_object() || node->is_array()) && !node->empty() && dice_.range(0, 4) != 0) {
    auto child = node->begin();
    std::advance(child, dice_.range(0, static_cast<int>(node->size())));
    // List elements have no name, so `key` keeps that of the nearest member above: the "a" in
    // {"tags": ["a"]} is reported as "tags".
    if (key && node->is_object()) *key = child.key();
    node = &*child;
  }
  return *node;
}

Json Mutator::oddValue(const Json& near) {
  switch (dice_.range(0, 16)) {
    case 0:
      return nullptr;
    case 1:
      return dice_.range(0, 2) == 1;
    case 2:
      return -1;
    case 3:
      return 0;
    case 4:
      return INT_MIN;
    case 5:
      return INT_MAX;
    case 6:
      // One more than INT_MAX: a whole number in JSON that does not fit an int.
      return 2147483648LL;
    case 7:
      return -1e300;
    case 8:
      return 0.5;
    case 9:
      return "";
    case 10:
      return std::string(dice_.range(1, 3000), 'W');
    case 11:
      return "../../../etc/passwd";
    case 12:
      return Json::array();
    case 13:
      return Json::object();
    case 14:
      return near.is_number() ? Json(near.get<double>() * -1000) : Json("Nowhere");
    default:
      return Json::array({near, near});
  }
}

/// Every text in the tree held by a member of that name, such as the other values of an
/// enumeration.
void collectTexts(const Json& node, const std::string& key, std::vector<std::string>& texts) {
  if (!node.is_structured()) return;
  for (auto child = node.begin(); child != node.end(); ++child) {
    // `is_object` has to be tested before `key()`, which throws for an element of a list.
    if (child->is_string() && node.is_object() && child.key() == key) {
      texts.push_back(child->get<std::string>());
    }
    collectTexts(*child, key, texts);
  }
}

Json Mutator::likeValue(const Json& root, const Json& near, const std::string& key) {
  if (near.is_boolean()) return !near.get<bool>();
  if (near.is_string()) {
    std::vector<std::string> texts;
    collectTexts(root, key, texts);
    // Nothing is found if the name belongs to a list of texts, as only direct members are
    // collected; the text then stays as it was.
    return texts.empty() ? near : Json(texts[dice_.range(0, std::ssize(texts))]);
  }
  switch (dice_.range(0, 5)) {
    case 0:
      return -1;
    case 1:
      return 0;
    case 2:
      return dice_.range(0, 1000);
    case 3:
      return INT_MAX;
    default:
      // The product is floating point even for a whole number: 5 times 3 is written as 15.0.
      return near.is_number() ? Json(near.get<double>() * dice_.range(2, 100)) : Json(1);
  }
}

void Mutator::mutateTree(Json& root) {
  std::string key;
  Json& node = someNode(root, &key);
  // One roll serves the whole chain, so the order of the tests matters. Plain values get a similar
  // value for 5 to 9 and an odd one below that; objects and lists from 5 up are replaced whole,
  // even the root.
  const int roll = dice_.range(0, 10);
  if (roll >= 5 && !node.is_structured()) {
    // Of the same type, and for a text one that the file already uses, so it is often accepted.
    node = likeValue(root, node, key);
  } else if (roll < 2 && !node.empty() && node.is_object()) {
    auto member = node.begin();
    std::advance(member, dice_.range(0, static_cast<int>(node.size())));
    node.erase(member.key());
  } else if (roll < 4 && !node.empty() && node.is_array()) {
    const auto at = static_cast<std::size_t>(dice_.range(0, static_cast<int>(node.size())));
    if (dice_.range(0, 2) == 0) {
      node.erase(at);
    } else {
      // Adds 1 to 19 copies at the end, so `at` keeps pointing to the same element.
      for (int copies = dice_.range(1, 20); copies > 0; --copies) node.push_back(node[at]);
    }
  } else if (roll < 5 && node.is_object()) {
    node[std::string(dice_.range(1, 6), static_cast<char>('a' + dice_.range(0, 26)))] =
        oddValue(node);
  } else {
    node = oddValue(node);
  }
}

}  // namespace fuzz
