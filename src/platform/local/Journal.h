#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace platform {

/// A file of one JSON object to a line. When it is full it becomes "<name>.1", replacing the
/// previous one, so a journal never takes more than twice its limit.
class Journal final {
 public:
  static constexpr std::uintmax_t defaultLimit = 1 << 20;  ///< Bytes.

  explicit Journal(std::filesystem::path file, std::uintmax_t limit = defaultLimit);

  /// A line that cannot be written is dropped with a warning: the game matters more. The file
  /// keeps whole lines only.
  void append(const nlohmann::ordered_json& entry);

 private:
  void open();
  void dropUnfinishedLine();

  void rotate();

  std::filesystem::path file_;
  std::uintmax_t limit_;
  std::uintmax_t size_ = 0;
  std::ofstream stream_;
  bool hasWarned_ = false;
};

}  // namespace platform
