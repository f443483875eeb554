#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

/// How the art build stores texels. Flat artwork is mostly runs of one colour, and runs unpack
/// many times faster than PNG, which is what keeps the first frame early.
///
/// A block is a header word, then one texel to repeat or that many texels to copy.
namespace engine::run_length {

inline constexpr std::uint32_t repeatFlag = 0x8000'0000;

inline std::vector<std::uint32_t> encode(std::span<const std::uint32_t> texels) {
  const auto startsRun = [&](std::size_t at) {
    return at + 2 < texels.size() && texels[at] == texels[at + 1] && texels[at] == texels[at + 2];
  };
  std::vector<std::uint32_t> words;
  for (std::size_t start = 0, end = 0; start < texels.size(); start = end) {
    if (startsRun(start)) {
      while (end < texels.size() && texels[end] == texels[start]) ++end;
      words.push_back(repeatFlag | static_cast<std::uint32_t>(end - start));
      words.push_back(texels[start]);
    } else {
      while (end < texels.size() && !startsRun(end)) ++end;
      words.push_back(static_cast<std::uint32_t>(end - start));
      words.insert(words.end(), texels.data() + start, texels.data() + end);
    }
  }
  return words;
}

/// False unless `words` fills `texels` exactly.
inline bool decode(std::span<const std::uint32_t> words, std::span<std::uint32_t> texels) {
  while (!words.empty()) {
    const bool repeats = (words[0] & repeatFlag) != 0;
    const std::size_t count = words[0] & ~repeatFlag;
    const std::size_t stored = repeats ? 1 : count;
    if (count > texels.size() || stored >= words.size()) return false;
    if (repeats) {
      std::fill_n(texels.begin(), count, words[1]);
    } else {
      std::copy_n(words.begin() + 1, count, texels.begin());
    }
    words = words.subspan(1 + stored);
    texels = texels.subspan(count);
  }
  return texels.empty();
}

}  // namespace engine::run_length
