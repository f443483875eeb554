#pragma once

#include <string>
#include <vector>

/// The level files that ship, in the order they are played.
namespace support {

std::vector<std::string> campaignFiles();
std::vector<std::string> challengeFiles();
/// Both, the campaign first.
std::vector<std::string> shippedFiles();
/// "campaign_007" for a test's name.
std::string testNameOf(const std::string& file);

}  // namespace support
