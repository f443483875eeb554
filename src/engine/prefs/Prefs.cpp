/*
 * Keeps all preferences in memory and writes changes through to a PrefsFile. Reads are answered
 * from entries_ alone, while each change notes its key in unsavedKeys_ and calls flush. Keys leave
 * that set only after a successful write, so a failed one is tried again at the next change, flush
 * or checkpoint.
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsFile.h"

#include <fmt/format.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Moves a database and its write-ahead log to a name that no earlier casualty has taken.
std::string setAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // The first casualty gets the ending .damaged, the second .damaged-2, and so on.
  for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
  // A log left under the old name would lie beside the new database that open makes at the same
  // path.
  if (fs::exists(path + "-wal")) fs::rename(path + "-wal", aside + "-wal");
  fs::rename(path, aside);
  return aside;
}

}  // namespace

Prefs::Prefs(const std::string& path) {
  try {
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) {
      fs::create_directories(folder);
    }
    open(path);
  } catch (const PrefsFile::Error& error) {
    throw PrefsError(fmt::format(
        "{}: {}", path, error.isLocked() ? "in use by another copy of the game" : error.what()));
  } catch (const fs::filesystem_error& error) {
    throw PrefsError(fmt::format("{}: {}", path, error.code().message()));
  }
}

Prefs::~Prefs() { flush(); }

void Prefs::open(const std::string& path) {
  try {
    file_ = std::make_unique<PrefsFile>(path);
  } catch (const PrefsFile::Error& error) {
    // Only damage justifies a fresh start; a file that is merely locked still holds good data and
    // must stay where it is.
    if (!error.isDamaged()) throw;
    Log::error("{}: {}; kept as {}", path, error.what(), setAside(path));
    file_ = std::make_unique<PrefsFile>(path);
  }
  entries_ = file_->readAll();
}

int Prefs::getInt(std::string_view key, int fallback) const {
  const auto entry = entries_.find(key);
  // An entry that holds a string counts as absent here, and the fallback is returned.
  const int* value = entry == entries_.end() ? nullptr : std::get_if<int>(&entry->second);
  return value ? *value : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
  const auto entry = entries_.find(key);
  const auto* value = entry == entries_.end() ? nullptr : std::get_if<std::string>(&entry->second);
  return value ? *value : std::string(fallback);
}

void Prefs::set(std::string_view key, PrefValue value) {
  unsavedKeys_.emplace(key);
  entries_.insert_or_assign(std::string(key), std::move(value));
  flush();
}

void Prefs::remove(std::string_view key) {
  // The key now has no entry, which is how the write can tell a removal from a change.
  unsavedKeys_.emplace(key);
  entries_.erase(std::string(key));
  flush();
}

void Prefs::removeAll() {
  // The keys have to be noted before the entries that hold them are cleared.
  for (const auto& [key, value] : entries_) unsavedKeys_.insert(key);
  entries_.clear();
  flush();
}

bool Prefs::flush() {
  if (unsavedKeys_.empty()) return true;
  try {
    file_->write(unsavedKeys_, entries_);
    unsavedKeys_.clear();
    isFailing_ = false;
  } catch (const PrefsFile::Error& error) {
    // Logs the first failure of a run only; a successful write resets the flag, so that a later
    // failure is logged again.
    if (!isFailing_) Log::error("Progress is not being saved: {}", error.what());
    isFailing_ = true;
  }
  return !isFailing_;
}

void Prefs::checkpoint() {
  // Changes still waiting after a failed write get another try first, so that the checkpoint can
  // include them.
  flush();
  try {
    file_->checkpoint();
  } catch (const PrefsFile::Error& error) {
    Log::error("The preferences could not be written through to the disk: {}", error.what());
  }
}

}  // namespace engine
