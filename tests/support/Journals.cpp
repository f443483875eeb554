/*
 * Filters a file by line; an empty text matches each line, and a file that cannot be opened gives
 * an empty list.
 */
#include "support/Journals.h"

#include <fstream>

namespace support {

std::vector<std::string> readJournal(const std::filesystem::path& file, std::string_view text) {
  std::vector<std::string> lines;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (line.find(text) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

}  // namespace support
