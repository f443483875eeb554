#pragma once

#include "engine/prefs/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite database behind `Prefs`, locked against other processes for as long as it is open.
class PrefsFile final {
 public:
  /// What every operation throws when SQLite refuses it.
  struct Error : std::runtime_error {
    Error(int code, const char* message) : std::runtime_error(message), code(code) {}
    bool isDamaged() const;
    bool isLocked() const;
    int code;
  };

  explicit PrefsFile(const std::string& path);

  Prefs::Entries readAll();
  /// In one transaction, stores each key's entry, or deletes the key if `entries` has none.
  void write(const std::set<std::string>& keys, const Prefs::Entries& entries);
  void checkpoint();

 private:
  struct Close {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Close>;

  Statement prepare(const char* sql);
  void execute(const char* sql);
  void checkIntegrity();
  void writeOne(const std::string& key, const Prefs::Entries& entries);
  /// True while the statement has a row.
  bool step(const Statement& statement);
  void check(int code) const;

  std::unique_ptr<sqlite3, Close> database_;
  Statement store_;
  Statement erase_;
};

}  // namespace engine
