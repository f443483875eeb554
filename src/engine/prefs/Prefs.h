#pragma once

#include "engine/core/Services.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefsFile;

/// The preferences cannot be opened: another copy of the game holds them, or the disk refuses.
class PrefsError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using PrefValue = std::variant<int, std::string>;

/// Integers and texts by key, kept in one file. Reads come from memory. A write is committed before
/// it returns, so it survives the process being killed. One that the disk refuses is logged, stays
/// in memory, and is tried again with every later write.
class Prefs final {
 public:
  using Entries = std::map<std::string, PrefValue, std::less<>>;

  /// Creates the file and its folder if need be; ":memory:" keeps nothing. A damaged file is set
  /// aside under another name and a new one is begun. Throws `PrefsError`.
  explicit Prefs(const std::string& path);
  ~Prefs();

  bool has(std::string_view key) const { return entries_.contains(key); }
  /// `fallback` also stands in for an entry of the other type.
  int getInt(std::string_view key, int fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  const Entries& entries() const { return entries_; }

  void setInt(std::string_view key, int value) { set(key, value); }
  void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
  void remove(std::string_view key);
  void removeAll();

  /// Commits whatever the disk has refused so far. True when nothing is left waiting.
  bool flush();
  /// Flushes and forces it all onto the disk, to survive a power cut too. For pause and quit.
  void checkpoint();

 private:
  void open(const std::string& path);
  void set(std::string_view key, PrefValue value);

  std::unique_ptr<PrefsFile> file_;
  Entries entries_;
  std::set<std::string> unsavedKeys_;
  bool isFailing_ = false;
};

/// The running engine's preferences.
inline Prefs& prefs() { return service<Prefs>(); }

}  // namespace engine
