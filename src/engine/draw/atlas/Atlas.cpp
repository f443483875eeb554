/*
 * Turns the atlas index and its page files into pictures, a font and texels. The constructor reads
 * the page list, the white square and the font at once, but only files the pictures' entries,
 * which picture() reads and keeps when they are first asked for. Page files are opened only by
 * readTexels, which unpacks one patch after another into the same buffers and hands each to its
 * caller. Positions in the index run downwards from the top, and are turned over here for pictures
 * and glyphs.
 */
#include "engine/draw/atlas/Atlas.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/draw/atlas/RunLength.h"

#include <fmt/core.h>

#include <fstream>

namespace engine {
namespace {

constexpr auto indexName = "atlas/index.json";
constexpr float largestPageSide = 4096;

std::vector<float> readNumbers(const JsonReader& json, std::size_t count) {
  auto numbers = json.as<std::vector<float>>();
  if (numbers.size() != count) json.fail(fmt::format("expected {} numbers", count));
  return numbers;
}

Vec2 readVec2(const JsonReader& json) {
  const auto numbers = readNumbers(json, 2);
  return {numbers[0], numbers[1]};
}

Vec2 readSize(const JsonReader& json) {
  const Vec2 size = readVec2(json);
  if (size.x <= 0 || size.y <= 0) json.fail("expected a size above 0");
  return size;
}

Atlas::Page readPage(const JsonReader& json) {
  const Vec2 size = readSize(json.member("size"));
  if (std::max(size.x, size.y) > largestPageSide) json.fail("is too large");
  return {"atlas/" + json.require<std::string>("file"), size};
}

/// How a page file introduces each of its patches.
struct PatchHeader {
  // Read straight from the file's bytes, so the order and width of these fields are the file
  // format.
  std::int32_t x, y, width, height, words;

  // Checked before anything is allocated from the header. Subtracting x from the page's width, not
  // adding it to the patch's, keeps a huge number from overflowing. The shortest block is two
  // words for one texel, hence at most two words a texel.
  bool fits(glm::ivec2 page) const {
    return x >= 0 && y >= 0 && width > 0 && height > 0 && width <= page.x - x &&
           height <= page.y - y && words > 0 && words <= 2 * width * height;
  }
};

/// False if it is damaged. `words` is only room to work in.
bool readStoredPatch(std::istream& stream, glm::ivec2 pageSize, std::vector<std::uint32_t>& words,
                     Atlas::Texels& texels) {
  PatchHeader header{};
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) || !header.fits(pageSize))
    return false;
  texels.corner = {header.x, header.y};
  texels.size = {header.width, header.height};
  // Sized exactly, since decode fails unless the words fill every texel. The buffers keep their
  // capacity from patch to patch.
  texels.rgba.resize(static_cast<std::size_t>(header.width) * header.height);
  words.resize(header.words);
  return stream.read(reinterpret_cast<char*>(words.data()), std::ssize(words) * 4) &&
         run_length::decode(words, texels.rgba);
}

}  // namespace

Atlas::Atlas() {
  const auto index = JsonReader::fromText(Assets::read(indexName), indexName);
  // The pages come first, because readPatch checks the font's and the white square's patches
  // against them.
  pages_ = index.list("pages", readPage);
  for (auto& entry : index.member("pictures").members()) entries_.insert(std::move(entry));
  font_ = readFont(index.member("font"));

  const Box square{{0, 0}, {1, 1}};
  white_ = {.size = square.size(),
            .pivot = square.centre(),
            .middle = square,
            .opaque = true,
            .levels = {{.patch = readPatch(index.member("white")), .area = square}}};
}

std::vector<std::string> Atlas::names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

const Picture& Atlas::picture(std::string_view name) {
  if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) {
    throw AssetError(fmt::format("{}: there is no picture \"{}\"", indexName, name));
  }
  // The entry is read before anything is stored, so one that fails is not remembered. A map does
  // not move its elements, so references handed out earlier survive this insertion.
  return pictures_.emplace(name, readPicture(name, entry->second)).first->second;
}

void Atlas::readTexels(int page, const std::function<void(const Texels&)>& take) const {
  const auto& [file, size] = pages_.at(page);
  std::ifstream stream(Assets::path(file), std::ios::binary);
  if (!stream) throw AssetError(file + ": cannot be opened");

  std::vector<std::uint32_t> words;
  Texels texels;
  do {
    // Taken before the read, so that the error names the byte where the damaged patch starts.
    const std::streamoff offset = stream.tellg();
    if (!readStoredPatch(stream, size, words, texels)) {
      throw AssetError(fmt::format("{}: damaged at byte {}", file, offset));
    }
    // The caller must copy what it wants to keep, as the next patch overwrites these texels. The
    // loop tests for the end only after a patch, so an empty file counts as damaged at byte 0.
    take(texels);
  } while (stream.peek() != EOF);
}

Atlas::Texels Atlas::texelsOf(const Patch& patch) const {
  // The top left of the patch, back in texels; rounding undoes the error of having divided by the
  // page size.
  const glm::ivec2 first = glm::round(patch.uv.at({0, 1}) * Vec2(pages_.at(patch.page).size));
  Texels found;
  readTexels(patch.page, [&](const Texels& each) {
    // The stored corner lies one texel further out because of the repeated edge: a patch at (11,
    // 21) is stored from (10, 20). If none matches, the result stays empty.
    if (each.corner == first - 1) found = each;
  });
  return found;
}

Patch Atlas::readPatch(const JsonReader& json) const {
  const int page = json.require<int>("page");
  if (page < 0 || page >= std::ssize(pages_)) json.fail("is on no page");
  const Vec2 pageSize = pages_[page].size;
  const Vec2 first = readVec2(json.member("at")) / pageSize;
  const Vec2 last = first + readSize(json.member("size")) / pageSize;
  if (std::min(first.x, first.y) < 0 || std::max(last.x, last.y) > 1) json.fail("is off its page");
  // The bottom has the larger v, as pages are stored top row first. On a page of 100 by 200, a
  // patch at (10, 20) of 30 by 40 runs from (0.1, 0.3) at its bottom left to (0.4, 0.1) at its top
  // right.
  return {page, {{first.x, last.y}, {last.x, first.y}}};
}

// The index measures from the top, as SVG does.
Picture Atlas::readPicture(std::string_view name, const JsonReader& json) const {
  const Vec2 size = readSize(json.member("size"));
  const Vec2 pivot = readVec2(json.member("pivot"));
  // In the order left, top, right, bottom.
  const auto border = readNumbers(json.member("border"), 4);
  const auto readLevel = [&](const JsonReader& level) {
    const auto area = readNumbers(level.member("area"), 4);
    // In a picture 100 high, an area that starts 10 down and is 30 high has its top at 90 and its
    // bottom at 60.
    const float top = size.y - area[1];
    return Picture::Level{.patch = readPatch(level),
                          .area = {{area[0], top - area[3]}, {area[0] + area[2], top}},
                          .density = level.require<float>("density"),
                          .sharp = level.require<bool>("sharp")};
  };
  Picture picture{.name = std::string(name),
                  .size = size,
                  .pivot = {pivot.x, size.y - pivot.y},
                  .middle = {{border[0], border[3]}, {size.x - border[2], size.y - border[1]}},
                  .opaque = json.require<bool>("opaque"),
                  .levels = json.list("levels", readLevel)};
  if (picture.levels.empty()) json.fail("has no levels");
  return picture;
}

Font Atlas::readFont(const JsonReader& json) const {
  const auto texelsPerEm = json.require<float>("texelsPerEm");
  Font font;
  font.capHeight = json.require<float>("capHeight");
  font.spread = json.require<float>("spread") / texelsPerEm;
  for (const JsonReader& entry : json.member("glyphs").elements()) {
    Glyph glyph{.advance = entry.require<float>("advance")};
    // Without a page there is no ink, and the glyph only moves the pen.
    if (entry.has("page")) {
      // Only sizes and the spread are in texels. At 50 texels to the em, 40 by 50 texels become
      // 0.8 by 1 em; with a top of 0.8 the area then reaches 0.2 below the baseline.
      const Vec2 size = readSize(entry.member("size")) / texelsPerEm;
      const Vec2 corner{entry.require<float>("left"), entry.require<float>("top") - size.y};
      glyph.area = {corner, corner + size};
      glyph.patch = readPatch(entry);
    }
    font.addGlyph(entry.require<int>("code"), glyph);
  }
  for (const JsonReader& entry : json.member("kerning").elements()) {
    const auto pair = readNumbers(entry, 3);
    font.addKerning(static_cast<char32_t>(pair[0]), static_cast<char32_t>(pair[1]), pair[2]);
  }
  return font;
}

}  // namespace engine
