#pragma once

#include "Bitmap.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace art {

using Json = nlohmann::json;

/// The largest side of an atlas page, in texels.
inline constexpr int pageSide = 4096;

/// A cut file is a piece of the atlas index whose patches carry their texels instead of a place on
/// a page. Each source is cut on its own, so that changing one picture renders only that one.
void writeCuts(const std::filesystem::path& file, const Json& cuts);
Json readCuts(const std::filesystem::path& file);

/// A region of a bitmap, stored with one more texel all round so that its neighbours on the page
/// never bleed into it.
Json cutPatch(const Bitmap& bitmap, Region region);

/// The pictures of an SVG file. `scratch` is a path that the render may use.
Json cutSheet(const std::filesystem::path& svg, const std::string& name,
              const std::filesystem::path& scratch);

/// The glyphs of a font as distance fields, with their metrics and kerning.
Json cutFont(const std::filesystem::path& font);

/// Lays every patch out on pages, and writes those and the index into `folder`.
void pack(const std::vector<std::filesystem::path>& cutFiles, const std::filesystem::path& folder);

}  // namespace art
