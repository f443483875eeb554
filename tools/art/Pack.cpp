#include "Cuts.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <fstream>

namespace art {
namespace {

using Patches = std::vector<Json*>;

Json mergeCuts(const std::vector<std::filesystem::path>& cutFiles) {
  Json index{{"pictures", Json::object()}, {"pages", Json::array()}};
  for (const auto& file : cutFiles) {
    Json cuts = readCuts(file);
    if (cuts.contains("font")) index["font"] = std::move(cuts["font"]);
    for (auto& [name, picture] : cuts["pictures"].items()) {
      if (index["pictures"].contains(name)) {
        throw std::runtime_error(
            fmt::format("{}: another file also makes {}", file.string(), name));
      }
      index["pictures"][name] = std::move(picture);
    }
  }
  // What an image without a picture is drawn from.
  index["white"] = cutPatch(Bitmap(2, 2, 0xffffffff), {0, 0, 2, 2});
  return index;
}

stbrp_rect paddedRect(const Json& patch) {
  return {.w = patch["size"][0].get<stbrp_coord>() + 2,
          .h = patch["size"][1].get<stbrp_coord>() + 2};
}

/// Places what fits of the first patches. They come in the order of their names, so pictures that
/// are drawn together tend to share a page.
std::vector<stbrp_rect> layOut(const Patches& patches) {
  std::vector<stbrp_rect> rects;
  for (int area = 0; rects.size() < patches.size() && area < pageSide * pageSide * 0.9;) {
    rects.push_back(paddedRect(*patches[rects.size()]));
    area += rects.back().w * rects.back().h;
  }
  stbrp_context context;
  std::vector<stbrp_node> nodes(pageSide);
  stbrp_init_target(&context, pageSide, pageSide, nodes.data(), pageSide);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  return rects;
}

/// A page file is its patches one after another: x, y, width, height, a count of words, the words.
void writePatch(std::ofstream& stream, const stbrp_rect& rect, const Json::binary_t& texels) {
  const std::array<std::int32_t, 5> header{rect.x, rect.y, rect.w, rect.h,
                                           static_cast<std::int32_t>(texels.size() / 4)};
  stream.write(reinterpret_cast<const char*>(header.data()), sizeof header);
  stream.write(reinterpret_cast<const char*>(texels.data()), std::ssize(texels));
}

/// Returns the patches that are left for the next page.
Patches writePage(Patches patches, Json& pages, const std::filesystem::path& folder) {
  const std::string file = fmt::format("page{}.texels", pages.size());
  std::ofstream stream(folder / file, std::ios::binary);
  const std::vector<stbrp_rect> rects = layOut(patches);
  int width = 0;
  int height = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const stbrp_rect& rect = rects[i];
    if (rect.was_packed == 0) continue;
    Json& patch = *std::exchange(patches[i], nullptr);
    writePatch(stream, rect, patch["texels"].get_binary());
    patch.erase("texels");
    patch["page"] = pages.size();
    patch["at"] = {rect.x + 1, rect.y + 1};
    width = std::max(width, rect.x + rect.w);
    height = std::max(height, rect.y + rect.h);
  }
  if (!stream.flush()) throw std::runtime_error((folder / file).string() + ": cannot be written");
  pages.push_back({{"file", file}, {"size", {width, height}}});
  std::erase(patches, nullptr);
  return patches;
}

}  // namespace

void pack(const std::vector<std::filesystem::path>& cutFiles, const std::filesystem::path& folder) {
  Json index = mergeCuts(cutFiles);

  // The sharp levels get pages of their own, which an ordinary screen never loads.
  Patches ordinary{&index["white"]};
  Patches sharp;
  for (Json& glyph : index["font"]["glyphs"]) {
    if (glyph.contains("texels")) ordinary.push_back(&glyph);
  }
  for (Json& picture : index["pictures"]) {
    for (Json& level : picture["levels"])
      (level["sharp"] == true ? sharp : ordinary).push_back(&level);
  }

  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (Patches patches : {ordinary, sharp}) {
    while (!patches.empty()) patches = writePage(std::move(patches), index["pages"], folder);
  }
  std::ofstream stream(folder / "index.json");
  if (!(stream << index << std::flush)) {
    throw std::runtime_error(folder.string() + ": cannot be written");
  }
}

}  // namespace art
