#include "platform/local/Journal.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace platform {

Journal::Journal(std::filesystem::path file, std::uintmax_t limit)
    : file_(std::move(file)), limit_(limit) {}

void Journal::append(const nlohmann::ordered_json& entry) {
  const std::string line =
      entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  if (!stream_.is_open()) open();
  if (size_ > 0 && size_ + line.size() > limit_) rotate();

  if (stream_ << line << std::flush) {
    size_ += line.size();
    return;
  }
  // A full disk may have taken part of the line: drop it, or the next line would join it.
  stream_.close();
  std::error_code error;
  std::filesystem::resize_file(file_, size_, error);
  if (!std::exchange(hasWarned_, true)) engine::Log::warning("Cannot write {}", file_.string());
}

void Journal::open() {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  size_ = error ? 0 : size;
  dropUnfinishedLine();
  stream_.open(file_, std::ios::app | std::ios::binary);
}

/// A process killed while it wrote leaves the end of its last line behind it.
void Journal::dropUnfinishedLine() {
  if (size_ == 0) return;
  std::ifstream reading(file_, std::ios::binary);
  std::string text(size_, '\0');
  reading.read(text.data(), static_cast<std::streamsize>(size_));
  if (!reading || text.back() == '\n') return;
  const std::size_t lastEnd = text.rfind('\n');
  size_ = lastEnd == std::string::npos ? 0 : lastEnd + 1;
  std::error_code error;
  std::filesystem::resize_file(file_, size_, error);
}

void Journal::rotate() {
  stream_.close();
  std::error_code error;
  std::filesystem::rename(file_, file_.string() + ".1", error);
  open();
}

}  // namespace platform
