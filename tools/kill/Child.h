#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace killer {

/// Another program, spoken to by lines on its standard input and output. Its log is thrown away.
class Child final {
 public:
  Child(const std::filesystem::path& program, const std::vector<std::string>& arguments);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  void send(const std::string& line);
  /// The next line it writes, or nothing once it has closed its output or the time is up.
  std::optional<std::string> readLine(std::chrono::milliseconds patience);
  /// Closes its input, which asks it to quit, and waits for it. Its exit status, or -signal.
  int finish();
  /// Kills it outright, then waits for it.
  int killNow();

 private:
  int reap();

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string buffered_;
};

}  // namespace killer
