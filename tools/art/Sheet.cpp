/*
 * Finds the views that an SVG file declares, with a small scanner instead of an XML parser.
 * readTags collects the few tags that matter, together with their line, and Sheet::read checks the
 * root before it turns each view tag into a View. The root's attributes serve as defaults for its
 * views. Every problem is thrown with the file and line of its tag.
 */
#include "Sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

constexpr auto npos = std::string::npos;

/// An opening tag. Whether the file is well-formed is for the SVG renderer to say.
struct Tag {
  std::string name;
  std::string place;
  std::map<std::string, std::string> attributes;

  [[noreturn]] void fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: <{}> {}", place, name, problem));
  }

  // Reads exactly `Count` numbers, separated by blanks or commas. An absent attribute gives
  // nullopt so that the caller can choose a default, but a malformed one fails.
  template <std::size_t Count>
  std::optional<std::array<float, Count>> numbers(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end()) return std::nullopt;
    std::string text = found->second;
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, Count> values{};
    for (float& value : values) stream >> value;
    // Too few numbers leave the stream failed, and anything left over can still be read as `rest`.
    // So "10px" fails where one number is expected: 10 is read and "px" remains.
    if (std::string rest; !stream || stream >> rest) {
      fail(fmt::format("needs {} plain number(s) in {}=\"{}\"", Count, attribute, found->second));
    }
    return values;
  }

  template <std::size_t Count>
  std::array<float, Count> required(const std::string& attribute) const {
    const auto values = numbers<Count>(attribute);
    if (!values) fail("has no " + attribute);
    return *values;
  }
};

std::map<std::string, std::string> readAttributes(const std::string& text) {
  std::map<std::string, std::string> attributes;
  std::istringstream stream(text);
  std::string name;
  std::string value;
  char quote = 0;
  // Takes the name up to the equals sign, then whichever quote comes next, then the value up to
  // that same quote. A value may therefore hold the other kind of quote, blanks and line breaks.
  // The slash of a self-closing tag has no quote after it and ends the loop.
  while (std::getline(stream >> std::ws, name, '=') && stream >> quote &&
         std::getline(stream, value, quote)) {
    // Cuts off blanks between the name and the equals sign.
    attributes[name.substr(0, name.find(' '))] = value;
  }
  return attributes;
}

std::vector<Tag> readTags(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
  const std::string text{std::istreambuf_iterator<char>(stream), {}};

  std::vector<Tag> tags;
  for (std::size_t at = text.find('<'); at != npos; at = text.find('<', at)) {
    // A comment is skipped as a whole, so that tags inside it are not taken for views.
    const std::size_t end = text.find(text.compare(at, 4, "<!--") == 0 ? "-->" : ">", at);
    if (end == npos) break;
    // In a closing tag the slash comes first, so its name is empty and it is passed over.
    const std::size_t nameEnd = text.find_first_of(" \t\r\n/>", at);
    const std::string name = text.substr(at + 1, nameEnd - at - 1);
    if (name == "svg" || name == "view" || name == "text") {
      const auto line = 1 + std::count(text.data(), text.data() + at, '\n');
      tags.push_back({name, fmt::format("{}:{}", file.string(), line),
                      readAttributes(text.substr(nameEnd, end - nameEnd))});
    }
    at = end;
  }
  return tags;
}

void check(const View& view, const Tag& tag, const Sheet& sheet) {
  if (view.width <= 0 || view.height <= 0) tag.fail("has an empty viewBox");
  // The far edges may overshoot by 0.01, since adding decimal fractions as floats is inexact.
  if (view.x < 0 || view.y < 0 || view.x + view.width > sheet.width + 0.01f ||
      view.y + view.height > sheet.height + 0.01f) {
    tag.fail("reaches outside the sheet");
  }
  if (view.density <= 0 || view.density > 16) tag.fail("needs a data-density above 0, up to 16");
  const auto [left, top, right, bottom] = view.border;
  if (std::ranges::min(view.border) < 0 || left + right > view.width ||
      top + bottom > view.height) {
    tag.fail("has a data-border that does not fit the picture");
  }
}

// The tag is taken by value because the root's attributes are merged into it.
View readView(Tag tag, const Tag& root, const Sheet& sheet, std::string name) {
  // Read before the merge: afterwards a view without a viewBox would silently take the root's and
  // cover the whole sheet.
  const auto [x, y, width, height] = tag.required<4>("viewBox");
  // insert keeps the entries that exist, so a view's own attributes win over the root's.
  tag.attributes.insert(root.attributes.begin(), root.attributes.end());
  // Without a data-pivot the pivot is the middle of the picture, (20, 10) for one of 40 by 20. It
  // is relative to the picture's own corner, not to the sheet.
  View view{.name = std::move(name),
            .place = tag.place,
            .x = x,
            .y = y,
            .width = width,
            .height = height,
            .pivot = tag.numbers<2>("data-pivot").value_or(std::array{width / 2, height / 2}),
            .border = tag.numbers<4>("data-border").value_or(std::array<float, 4>{}),
            .density = tag.numbers<1>("data-density").value_or(std::array{1.0f})[0]};
  check(view, tag, sheet);
  return view;
}

}  // namespace

Sheet Sheet::read(const std::filesystem::path& file, const std::string& name) {
  const std::vector<Tag> tags = readTags(file);
  if (tags.empty() || tags[0].name != "svg") {
    throw std::runtime_error(file.string() + ":1: is not an SVG file");
  }
  const Tag& root = tags[0];
  Sheet sheet{.width = root.required<1>("width")[0], .height = root.required<1>("height")[0]};
  // This makes one SVG unit one pixel at zoom 1, which lets cutView find a view in the render by
  // multiplying by the zoom alone.
  if (root.required<4>("viewBox") != std::array{0.0f, 0.0f, sheet.width, sheet.height}) {
    root.fail("needs a viewBox of 0 0 width height");
  }

  for (const Tag& tag : tags) {
    if (tag.name == "text") tag.fail("is not allowed: the game writes its words itself");
    if (tag.name != "view") continue;
    if (!tag.attributes.contains("id")) tag.fail("has no id");
    // With the name "ui" and the id "coin" this gives "ui/coin".
    const std::string viewName = name + "/" + tag.attributes.at("id");
    if (std::ranges::count(sheet.views, viewName, &View::name) > 0) tag.fail("repeats an id");
    sheet.views.push_back(readView(tag, root, sheet, viewName));
  }
  // A file without views is a single picture as large as the sheet, under the plain name. The root
  // tag then stands in for the view.
  if (sheet.views.empty()) sheet.views.push_back(readView(root, root, sheet, name));
  return sheet;
}

}  // namespace art
