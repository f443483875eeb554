#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// The lines of a journal as they were written, or only those that contain `text`.
std::vector<std::string> readJournal(const std::filesystem::path& file, std::string_view text = {});

}  // namespace support
