/*
 * Keeps preference entries in a one-table SQLite database. Opening locks the file, creates the
 * table if need be and checks the contents before preparing the two statements that later writes
 * reuse. A write sends each key to the store or the erase statement, depending on whether the
 * entries still hold it. Failures to open, prepare or run a statement become an Error, which the
 * caller can sort by isDamaged() and isLocked().
 */
#include "engine/prefs/PrefsFile.h"

#include <sqlite3.h>

namespace engine {
namespace {

// An empty value can come back as a null pointer. Taking the length from SQLite keeps zero bytes
// inside a text.
std::string textColumn(sqlite3_stmt* row, int column) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// SQLite keeps the pointer and makes no copy, so the text must outlive the step that follows.
void bindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
  sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

bool PrefsFile::Error::isDamaged() const {
  // Our statements are fixed, so a plain error means that the table is not the one we made.
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

bool PrefsFile::Error::isLocked() const { return code == SQLITE_BUSY; }

void PrefsFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }
void PrefsFile::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsFile::PrefsFile(const std::string& path) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(path.c_str(), &database);
  // SQLite can hand back a connection even when opening fails. Owning it before the check lets the
  // error text be read from it and still gets it closed.
  database_.reset(database);
  check(opened);
  // Until the file has proved sound, closing it must leave it and its log as they were found.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Exclusive mode keeps the lock past COMMIT. The value column has no type, so the text "5" is
  // not turned into a number.
  execute(
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "BEGIN EXCLUSIVE;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
      "COMMIT");
  checkIntegrity();
  store_ = prepare("REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  erase_ = prepare("DELETE FROM prefs WHERE key = ?1");
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

Prefs::Entries PrefsFile::readAll() {
  Prefs::Entries entries;
  const Statement row = prepare("SELECT key, value FROM prefs");
  while (step(row)) {
    PrefValue& value = entries[textColumn(row.get(), 0)];
    if (sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER) {
      value = sqlite3_column_int(row.get(), 1);
    } else {
      value = textColumn(row.get(), 1);
    }
  }
  return entries;
}

void PrefsFile::write(const std::set<std::string>& keys, const Prefs::Entries& entries) {
  // A lone statement is its own transaction.
  if (keys.size() == 1) return writeOne(*keys.begin(), entries);
  try {
    execute("BEGIN");
    for (const std::string& key : keys) writeOne(key, entries);
    execute("COMMIT");
  } catch (const Error&) {
    // The result is ignored: SQLite may have rolled back by itself already, and the first error is
    // the one to report.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PrefsFile::checkpoint() { execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

void PrefsFile::writeOne(const std::string& key, const Prefs::Entries& entries) {
  const auto entry = entries.find(key);
  const Statement& statement = entry == entries.end() ? erase_ : store_;
  // A statement that has run takes no new bindings until it is reset.
  sqlite3_reset(statement.get());
  bindText(statement.get(), 1, key);
  if (entry != entries.end()) {
    if (const int* number = std::get_if<int>(&entry->second)) {
      sqlite3_bind_int(statement.get(), 2, *number);
    } else {
      bindText(statement.get(), 2, std::get<std::string>(entry->second));
    }
  }
  step(statement);
}

void PrefsFile::checkIntegrity() {
  const Statement verdict = prepare("PRAGMA quick_check(1)");
  // A sound database answers with the single row "ok"; anything else is thrown as corruption, so
  // that isDamaged() holds.
  if (!step(verdict) || textColumn(verdict.get(), 0) != "ok") {
    throw Error(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
  }
}

PrefsFile::Statement PrefsFile::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void PrefsFile::execute(const char* sql) {
  check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

bool PrefsFile::step(const Statement& statement) {
  const int code = sqlite3_step(statement.get());
  // Both codes mean success but differ from SQLITE_OK, so check() would throw on them.
  if (code != SQLITE_ROW && code != SQLITE_DONE) check(code);
  return code == SQLITE_ROW;
}

void PrefsFile::check(int code) const {
  if (code != SQLITE_OK) throw Error(code, sqlite3_errmsg(database_.get()));
}

}  // namespace engine
