/*
 * Stores cuts as CBOR, which holds texels as raw bytes, and makes the patches that cutSheet,
 * cutFont and the packer share.
 */
#include "Cuts.h"

#include "engine/draw/atlas/RunLength.h"

#include <fstream>

namespace art {

void writeCuts(const std::filesystem::path& file, const Json& cuts) {
  std::ofstream stream(file, std::ios::binary);
  Json::to_cbor(cuts, stream);
  // Flushing here brings a late write failure to light. The stream's destructor would swallow it.
  if (!stream.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

Json readCuts(const std::filesystem::path& file) {
  std::vector<char> bytes(std::filesystem::file_size(file));
  std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
  return Json::from_cbor(bytes);
}

Json cutPatch(const Bitmap& bitmap, Region region) {
  // The border comes from the bitmap itself, or repeats its edge texels where the region touches
  // the side. A 10 by 6 region stores 12 by 8 texels, yet its size stays 10 by 6.
  const Bitmap padded =
      bitmap.cropped({region.x - 1, region.y - 1, region.width + 2, region.height + 2});
  const std::vector<std::uint32_t> words = engine::run_length::encode(padded.texels());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(words.data());
  return {{"size", {region.width, region.height}},
          {"texels", Json::binary({bytes, bytes + words.size() * sizeof(std::uint32_t)})}};
}

}  // namespace art
