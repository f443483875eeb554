#pragma once

#include "engine/assets/JsonReader.h"
#include "engine/draw/atlas/Font.h"
#include "engine/draw/atlas/Picture.h"

#include <cstdint>
#include <functional>
#include <map>

namespace engine {

/// The service that knows where the art build put each picture and glyph. It needs no GL.
/// Failures throw AssetError.
class Atlas final {
 public:
  struct Page {
    std::string file;
    glm::ivec2 size;
  };

  /// A patch as it is stored: with its edge texels repeated once all round.
  struct Texels {
    glm::ivec2 corner;  // on its page
    glm::ivec2 size;
    std::vector<std::uint32_t> rgba;  // premultiplied, top row first
  };

  Atlas();

  bool has(std::string_view name) const { return entries_.contains(name); }
  std::vector<std::string> names() const;
  /// Good for as long as the engine runs.
  const Picture& picture(std::string_view name);
  /// One white unit square.
  const Picture& white() const { return white_; }
  const Font& font() const { return font_; }

  const std::vector<Page>& pages() const { return pages_; }
  /// Hands a page over a patch at a time, so that it never has to be in memory twice.
  void readTexels(int page, const std::function<void(const Texels&)>& take) const;
  Texels texelsOf(const Patch& patch) const;

 private:
  Patch readPatch(const JsonReader& json) const;
  Picture readPicture(std::string_view name, const JsonReader& json) const;
  Font readFont(const JsonReader& json) const;

  std::vector<Page> pages_;
  /// A picture's entry is read when it is first asked for.
  std::map<std::string, JsonReader, std::less<>> entries_;
  std::map<std::string, Picture, std::less<>> pictures_;
  Picture white_;
  Font font_;
};

}  // namespace engine
