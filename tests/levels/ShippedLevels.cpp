/*
 * Lists the level files of the campaign and the challenges, by paths relative to the working
 * directory, and makes test names from them.
 */
#include "levels/ShippedLevels.h"

#include <algorithm>
#include <filesystem>

namespace support {
namespace {

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> files;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the list the same on every run.
  std::ranges::sort(files);
  return files;
}

}  // namespace

std::vector<std::string> campaignFiles() { return filesIn("assets/levels/campaign"); }
std::vector<std::string> challengeFiles() { return filesIn("assets/levels/challenge"); }

std::vector<std::string> shippedFiles() {
  std::vector<std::string> all = campaignFiles();
  const std::vector<std::string> challenges = challengeFiles();
  all.insert(all.end(), challenges.begin(), challenges.end());
  return all;
}

std::string testNameOf(const std::string& file) {
  const std::filesystem::path path(file);
  // "campaign/a.json" becomes "campaign_a"; the folder keeps equal file names in the two lists
  // apart.
  return path.parent_path().filename().string() + "_" + path.stem().string();
}

}  // namespace support
